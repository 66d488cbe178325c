#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
}

namespace UI {

class ProgressBarWidgetController;

/// The bar of a card's duplicates: blue until there are enough for the next level, then green.
/// A requirement of -1 means that there is no next level. Every completion may be empty.
class AbilityProgressBarController : public Component {
public:
    enum class BarOptions { Set, Grow, Drain, Upgrade };
    using Completion = std::function<void()>;

    static constexpr auto ANIM_BAR_PARTIAL = "AbilityCard01BarPartial";
    static constexpr auto ANIM_BAR_FULL = "AbilityCard01BarFull";
    static constexpr auto ANIM_BAR_UPGRADE = "AbilityCard01BarUpgrade";
    static constexpr auto ANIM_PROGRESSION_TEXT_IDLE = "ProgressionTextGroupIdle";
    static constexpr auto ANIM_PROGRESSION_TEXT_ADD = "ProgressionTextGroupAdd";
    static constexpr auto ANIM_PROGRESSION_TEXT_FULL = "ProgressionTextGroupFull";
    static constexpr auto ANIM_PROGRESSION_TEXT_FULL_IDLE = "ProgressionTextGroupFullIdle";
    static constexpr float IncreaseForSoundInterval = 0.1f;

    static void Describe(base::Type<AbilityProgressBarController>& type);

    /// Run it on a component of your own. `Set` does not call back, and only `Set` and `Grow` use the counts.
    Routine UpdateBar(BarOptions option, int accumulated, int required, Completion onComplete = {});
    /// Counts won duplicates up, and waits for the bar at each step.
    Routine TreasureUpdateBar(
        int currentAccumulated, int increaseAmount, int requiredCards, Completion onComplete = {});
    /// Flashes green, drains, and ends blue.
    Routine UpgradeBar();

    void SetBar(int accumulatedCards, int requiredCards);
    void SetMaxLevel(int accumulated);
    /// A bar that shows more than that already jumps back.
    void GrowBar(int accumulatedCards, int requiredCards, Completion onComplete);
    void GrowToMaxLevel(int accumulated, Completion onComplete);
    /// Stops the bar where it stands.
    void StopBarRoutines();

    void SetAnimatorState(bool isFull);
    void TogglePulseLoopAnimation(bool pulseOn);
    void ToggleTextVisibility(bool isVisible);

    Ref<engine::ClipPlayer> BarTextAnimator;
    Ref<engine::Image> ArrowIcon;
    Ref<engine::Image> BarSprite;
    bool IsTreasureReveal = false;

private:
    void ShowCounts(int accumulated, int required);
    void OnFilled();
    void PlayCountStep();
    void OnUpgradeAnimationComplete() { SetAnimatorState(false); }
    void GrowAnimationDone() { _animDone = true; }
    Routine NumberIncreaseSound();

    bool _animDone = true;
    float _gatchaAnimationTime = 1;
    bool _soundPlaying = false;
    bool _playedFullPulse = false;
    Ref<ProgressBarWidgetController> _progressBarController;
    Ref<engine::ClipPlayer> _progressBarAnimator;
};

}  // namespace UI

using UI::AbilityProgressBarController;
