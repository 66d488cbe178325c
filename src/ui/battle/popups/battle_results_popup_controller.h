#pragma once

#include "ui/battle/results_config.h"
#include "ui/battle/rewards/team_xp.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class ButtonBaseController;
class ProgressBarWidgetController;
class StarRatingWidgetController;

/// Shows how a campaign battle ended: after a win the stars, the experience and the drops, after a loss where to grow
/// stronger. The two have a template each, so most parts are optional.
class BattleResultsPopupController : public WindowController, public IScrollViewDelegate {
public:
    struct ResultDrop {
        Ptr<IConsumable> Drop;
        int Amount = 0;
    };

    static void Describe(base::Type<BattleResultsPopupController>& type);

    void Init(const Ptr<ResultsConfig>& config, Action onContinue, Action onReplay);
    void OnClickContinue();
    /// The result that the window says is kept has been counted since.
    void OnKeptResultCounted();
    /// Offers more energy to a player who lacks it.
    void OnClickReplay();
    // These three lead back to the battle's node on the map, the first two by way of another screen.
    void OnClickAbilities();
    void OnClickHeroes();
    void OnClickSwitch();

    int CellCount() override;
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;

    Ref<StarRatingWidgetController> StarsController;
    Ref<ButtonBaseController> ReplayButton;
    Ref<engine::Text> ReplayButtonText;
    Ref<engine::Text> PlayerXP;
    Ref<engine::Text> PlayerLevel;
    Ref<ProgressBarWidgetController> PlayerBar;
    Ref<engine::Image> CharacterIcon;
    Ref<engine::Text> CharacterXP;
    Ref<engine::Text> CharacterLevel;
    Ref<ProgressBarWidgetController> CharacterBar;
    Ref<::ScrollView> ScrollView;
    /// The popup's panel, which stands aside while the level-up windows are up: its ribbon and buttons would show
    /// around their edges.
    Ref<SceneObject> Frame;
    /// The defeat's line, which gives way to `PendingNote`.
    Ref<SceneObject> Story;
    /// Says that what the server grants for the battle comes once it has counted the result, when it has not yet.
    Ref<SceneObject> PendingNote;
    /// Locked until a win has been counted up.
    List<Ref<ButtonBaseController>> Buttons;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine ShowWin(Ptr<ResultsConfig> config);
    void ShowOldStanding(const ResultsConfig& config);
    Routine ShowStars(int count);
    Routine ShowExperience(TeamXp before);
    Routine CountUp(int fromXP, TeamXp to);
    void SetButtons(bool enabled);

    void Leave(Action outcome);

    Action _onContinue;
    Action _onReplay;
    Ptr<ResultsConfig> _config;  ///< After a win, empty until it has been counted up.
    List<Ptr<IConsumable>> _drops;
    int _energyForReplay = -1;
    bool _waiting = false;  ///< For the stars or the bar.
};

}  // namespace UI
