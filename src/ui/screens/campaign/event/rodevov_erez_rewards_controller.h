#pragma once

#include "client/data/tables/key_value.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace QEL::Client::Gamedata {
struct RodevovErezRewardsData;
struct PVPSeasonRewardsData;
struct PVPSeasonTrophiesRewardsData;
}

namespace UI {

class ButtonBaseController;

/// Which board's final places the rewards list shows.
enum class RankRewardsType { RAINBOW_ROAD = 0, PVP = 1 };

/// What each final place earns, for one player or for a guild: the prisms of Zudazov Ariv, or the items of a season
/// of the arena, where a guild can also earn by its trophies.
class RodevovErezRewardsController : public WindowController, public IScrollViewDelegate {
public:
    /// One row: a band of places, or of trophies, and what it earns.
    struct Config {
        int Level = 0;  ///< The first place of the band, or its fewest trophies.
        int LevelTo = 0;
        int Reward = 0;  ///< Prisms, for the event.
        bool LastCell = false;  ///< The band that has no end, shown with "+".
        bool IsTrophyReward = false;
        KeyValueList SeasonRewards;  ///< Items, for a season.
    };

    static void Describe(base::Type<RodevovErezRewardsController>& type);

    /// Before the window's first frame; it does not change later.
    void SetRewardsType(RankRewardsType type) { _rewardsType = type; }
    RankRewardsType RewardsType() const { return _rewardsType; }
    static bool IsPVPTrophyRewardsEnabled();

    void OnClickSolo();
    void OnClickGuild();
    void OnRankRewardsButtonPressed() { SetUpGuildRewards(true); }
    void OnTrophyRewardsButtonPressed() { SetUpGuildRewards(false); }

    int CellCount() override { return _rewardsConfig.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    const List<Config>& Rows() const { return _rewardsConfig; }

    Ref<::ScrollView> RewardScrollView;
    Ref<engine::Text> HeaderText;
    Ref<ButtonBaseController> SoloTabButton;
    Ref<ButtonBaseController> GuildTabButton;
    Ref<SceneObject> GuildRewardsButtonGroup;
    Ref<SceneObject> RankRewardsButtonDarken;
    Ref<SceneObject> TrophyRewardsButtonDarken;
    Ref<engine::Text> RankRewardsButtonText;
    Ref<engine::Text> TrophyRewardsButtonText;
    Ref<SceneObject> RankRewardsButton;
    Ref<SceneObject> TrophyRewardsButton;

private:
    void OnCreated() override;
    void OnStarted() override;
    void SetUpRewards(bool forGuild);
    void SetUpGuildRewards(bool isRankRewards);
    void ShowRows();
    std::string Header(bool forGuild) const;

    RankRewardsType _rewardsType = RankRewardsType::RAINBOW_ROAD;
    List<Ptr<QEL::Client::Gamedata::RodevovErezRewardsData>> _rewardsData;
    List<Ptr<QEL::Client::Gamedata::PVPSeasonRewardsData>> _seasonRewardsData;
    List<Ptr<QEL::Client::Gamedata::PVPSeasonTrophiesRewardsData>> _seasonTrophiesRewardsData;
    List<Config> _rewardsConfig;
};

}  // namespace UI

using UI::RankRewardsType;
using UI::RodevovErezRewardsController;
