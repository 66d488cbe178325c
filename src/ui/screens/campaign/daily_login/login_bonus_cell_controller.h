#pragma once

#include "client/data/i_consumable.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

#include <optional>

namespace engine {
class ClipPlayer;
class Text;
}

namespace UI {

/// The reward for a total of login days, as a card, with how far off it is.
class LoginBonusCellController : public ScrollViewCell {
public:
    struct Config {
        Ptr<IConsumable> Item;
        int CurrentDay = 0;
        int RequiredDays = 0;
        /// It is the one being worked towards, or due now.
        bool CurrentReward = false;
        /// It is due now, and not yet shown as claimed.
        bool ShowClaim = false;
    };

    static void Describe(base::Type<LoginBonusCellController>& type);

    /// Without a config it looks empty, but keeps the one that it held. `showDelta` counts the days still missing.
    void Init(const std::optional<Config>& config, bool showDelta);
    bool IsClaimable() const { return _currentConfig && _currentConfig->CurrentReward && _currentConfig->ShowClaim; }
    /// Changes only its look.
    void Claim();
    /// Shows yesterday's progress for a moment, and then today's.
    void PlayDayUpAnimation();
    void ToggleInput(bool allowInput);

private:
    enum class State { Claimable, InProgress, Locked, Claimed };

    void ShowProgress(const Config& config);
    /// `place` is the one of the three texts that shows.
    void ShowState(State state, const Ref<engine::Text>& place, const std::string& text);
    void SetupCard();
    void RemoveCard();
    Routine DayUp(Config today);

    Ref<engine::Text> _LoginBonusHeader;
    Ref<SceneObject> _CardContainer;
    Ref<engine::Text> _DaysRequiredText;
    Ref<SceneObject> _IconLock;
    Ref<engine::Text> _ProgressText;
    Ref<engine::Text> _ClaimText;
    Ref<SceneObject> _ClaimableGlow;
    Ref<SceneObject> _CurrentBackground;
    Ref<SceneObject> _DeltaGroup;
    Ref<engine::Text> _DeltaText;
    Ref<engine::ClipPlayer> _DayTextAnimator;

    Ref<SceneObject> _cardObject;
    std::optional<Config> _currentConfig;
    RoutineHandle _dayUp;
    bool _showDelta = false;
};

}  // namespace UI

using UI::LoginBonusCellController;
