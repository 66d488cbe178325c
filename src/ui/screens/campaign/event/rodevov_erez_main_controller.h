#pragma once

#include "client/data/model/progress/campaign.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/services/campaign_records.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

struct EventCampaignModeConfig;

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;
class ProgressBarWidgetController;
class RodevovErezWaveCellController;
class TimerWidgetController;

/// The screen of Zudazov Ariv: its road of waves, the last on top, with how far the player has come, the time left,
/// the ranks, and the way into the next battle.
class RodevovErezMainController : public WindowController, public IScrollViewDelegate {
public:
    /// One wave of the road, as a cell shows it.
    struct WaveEntry {
        int Wave = 0;  ///< From 1.
        bool Unlocked = false;
        bool Completed = false;
        Ptr<CampaignData> CampaignData;
        Ptr<::Node> Node;  ///< Empty while the wave is locked.
    };

    static void Describe(base::Type<RodevovErezMainController>& type);

    void Init(const Ptr<EventCampaignModeConfig>& config);

    void OnClickBattle();
    void OnClickShop();
    void OnClickLeaderboards();
    void OnClickRewards();
    void OnClickInfo();
    void OnClickReset();
    void OnBackButton();

    int CellCount() override { return _waveCells.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<::ScrollView> WaveScrollView;
    Ref<ProgressBarWidgetController> CheckpointBar;
    Ref<TimerWidgetController> EventTimer;
    Ref<engine::Text> SoloRank;
    Ref<engine::Text> GuildRank;
    Ref<engine::Text> PrismCurrency;
    Ref<engine::Text> NextCheckpointReward;
    Ref<engine::Text> ResetText;
    Ref<ButtonBaseController> ResetButton;
    Ref<ButtonBaseController> BattleButton;
    Ref<TimerWidgetController> ResetTimer;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SetUpWaves(bool scrollToCurrent);
    void ShowCheckpointProgress(int waves, int unlocked);
    void ShowWaveResult(const Ptr<CampaignData>& completed);
    void OnStatsUpdated();
    void UpdatePrismCurrency();
    void UpdateRanks();
    void UpdateResetButton();
    void ResetCheckpoint();
    void ReloadRoad();
    void ReloadPositions();
    void ShowAlertThenLoadHub();
    bool HasWaveToFight() const { return _currentData && _currentNode; }

    Routine ScrollToIndex(int index);
    Routine PlayCompletedWave();

    Ptr<EventCampaignModeConfig> _config;
    List<Ptr<Campaign>> _rodevovErezCampaigns;
    Ptr<RodevovErezScores> _rainbowPositions;
    /// The last wave first, as the road is drawn from the top.
    List<WaveEntry> _waveCells;
    OrderedMap<int, Ref<RodevovErezWaveCellController>> _waveDict;
    Ptr<::CampaignData> _currentData;
    Ptr<::Node> _currentNode;
    int _currentWave = 0;
    int _lastCompletedWave = 0;
    int _unlockedIndex = 0;
};

}  // namespace UI

using UI::RodevovErezMainController;
