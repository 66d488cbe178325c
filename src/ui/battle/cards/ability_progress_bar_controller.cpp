/*
 * Drives a bar of collected duplicates: its fill, its text, its colours and its clips. Counts
 * become a fraction, an inner widget moves the fill, and completions then settle the colour and
 * tell the caller. UpdateBar wraps the callback-style growing and draining in a routine that waits
 * on a shared done flag, so one component should run one such animation at a time.
 * TreasureUpdateBar builds on it to count up step by step.
 */
#include "ui/battle/cards/ability_progress_bar_controller.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "ui/battle/cards/card_art.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"

namespace UI {
namespace {

constexpr int NoNextLevel = -1;

// Gives the fill from 0 to 1: 3 of 10 is 0.3, and 12 of 10 is capped at 1. The test for no next
// level must come first, because -1 would otherwise count as an invalid requirement and give an
// empty bar.
float FractionOf(int accumulated, int required)
{
    if (required == NoNextLevel)
        return 1;
    if (accumulated <= 0 || required <= 0)
        return 0;
    return std::min(static_cast<float>(accumulated) / static_cast<float>(required), 1.0f);
}

void Call(const std::function<void()>& completion)
{
    if (completion)
        completion();
}

}  // namespace

void AbilityProgressBarController::Describe(base::Type<AbilityProgressBarController>& type)
{
    using Self = AbilityProgressBarController;
    type.Base<Component>()
        .Field("BarTextAnimator", &Self::BarTextAnimator)
        .Field("ArrowIcon", &Self::ArrowIcon)
        .Field("BarSprite", &Self::BarSprite)
        .Field("IsTreasureReveal", &Self::IsTreasureReveal)
        .Field("_progressBarController", &Self::_progressBarController)
        .Field("_progressBarAnimator", &Self::_progressBarAnimator);
}

void AbilityProgressBarController::SetBar(int accumulatedCards, int requiredCards)
{
    const float fraction = FractionOf(accumulatedCards, requiredCards);
    ShowCounts(accumulatedCards, requiredCards);
    _progressBarController->Set(fraction);
    SetAnimatorState(fraction >= 1);
}

void AbilityProgressBarController::ShowCounts(int accumulated, int required)
{
    // Seven duplicates read "7/10" when ten are required, and "x7" when there is no next level.
    _progressBarController->SetBarText(Format(required == NoNextLevel ? "x{0}" : "{0}/{1}", accumulated, required));
}

void AbilityProgressBarController::SetMaxLevel(int accumulated)
{
    SetBar(accumulated, NoNextLevel);
    ToggleTextVisibility(true);
    TogglePulseLoopAnimation(false);
}

void AbilityProgressBarController::GrowBar(int accumulatedCards, int requiredCards, Completion onComplete)
{
    const float target = FractionOf(accumulatedCards, requiredCards);
    // Growth only goes upwards. A target at or below the present fill is set at once, and the
    // completion then runs before this method returns.
    if (requiredCards == NoNextLevel || target <= _progressBarController->Fraction()) {
        SetBar(accumulatedCards, requiredCards);
        Call(onComplete);
        return;
    }
    ShowCounts(accumulatedCards, requiredCards);
    _progressBarController->Grow(target, Keep(this, [this, target, onComplete] {
        if (target >= 1)
            OnFilled();
        else
            SetAnimatorState(false);
        Call(onComplete);
    }));
}

void AbilityProgressBarController::OnFilled()
{
    SetAnimatorState(true);
    // The full pulse plays once; later steps that also end full skip it until TreasureUpdateBar
    // clears the flag.
    if (!std::exchange(_playedFullPulse, true))
        BarTextAnimator->Play(ANIM_PROGRESSION_TEXT_FULL);
}

void AbilityProgressBarController::GrowToMaxLevel(int accumulated, Completion onComplete)
{
    // The fill always grows to 1 here whatever the count, and the text's full pulse is not played.
    ShowCounts(accumulated, NoNextLevel);
    _progressBarController->Grow(1, Keep(this, [this, onComplete] {
        SetAnimatorState(true);
        Call(onComplete);
    }));
}

Routine AbilityProgressBarController::UpdateBar(BarOptions option, int accumulated, int required, Completion onComplete)
{
    if (option == BarOptions::Set) {
        SetBar(accumulated, required);
        co_return;
    }
    // UpgradeBar comes back into this method with Drain, so the waiting is done by that inner
    // call.
    if (option == BarOptions::Upgrade) {
        co_await UpgradeBar();
        Call(onComplete);
        co_return;
    }

    // The routine runs on another component, which may outlive this one.
    const Ref<AbilityProgressBarController> self = this;
    const auto done = Keep(this, [this, onComplete] {
        GrowAnimationDone();
        Call(onComplete);
    });
    // Clear the flag before starting: GrowBar may finish immediately, and clearing it afterwards
    // would erase that and leave the loop below waiting forever.
    _animDone = false;
    if (option == BarOptions::Grow)
        GrowBar(accumulated, required, done);
    else
        _progressBarController->Drain(0, done);
    while (self && !_animDone)
        co_await NextFrame();
}

Routine AbilityProgressBarController::UpgradeBar()
{
    SetAnimatorState(true);
    // Must follow SetAnimatorState, which starts the partial clip and would replace this one.
    _progressBarAnimator->Play(ANIM_BAR_UPGRADE);
    co_await UpdateBar(BarOptions::Drain, 0, 0, Keep(this, [this] { OnUpgradeAnimationComplete(); }));
}

Routine AbilityProgressBarController::TreasureUpdateBar(
    int currentAccumulated, int increaseAmount, int requiredCards, Completion onComplete)
{
    const Ref<AbilityProgressBarController> self = this;
    const auto increase = static_cast<float>(increaseAmount);
    _playedFullPulse = false;
    // Splits the counting time among the steps: 5 cards in 1 second give 0.2 each. The lower limit
    // of 1 avoids dividing by zero when nothing was won.
    _progressBarController->AnimConstantTime = _gatchaAnimationTime / std::max(increase, 1.0f);

    int shown = currentAccumulated;
    for (float time = 0; time <= _gatchaAnimationTime;) {
        time += engine::Time::Delta();
        // With 4 cards added to 3, half the time gives 3 + 2 = 5. The cap makes the last pass,
        // whose time exceeds the limit, land exactly on the full sum.
        const int count = currentAccumulated + base::ToInt(increase * std::min(time / _gatchaAnimationTime, 1.0f));
        // Frames in which the whole count has not moved start no animation. Time is added once per
        // pass, so waiting for the bar does not use up the counting time.
        if (std::exchange(shown, count) != count) {
            PlayCountStep();
            co_await UpdateBar(BarOptions::Grow, count, requiredCards);
            // The sound starts at the first step that reaches the requirement, and the exchange
            // keeps later steps from starting a second loop.
            if (self && count >= requiredCards && !std::exchange(_soundPlaying, true))
                StartRoutine(NumberIncreaseSound());
        }
        co_await NextFrame();
        if (!self)
            co_return;
    }
    // Ends NumberIncreaseSound, which tests this flag before each repeat.
    _soundPlaying = false;
    Call(onComplete);
}

void AbilityProgressBarController::PlayCountStep()
{
    // Queued behind a running full pulse, so that the step does not cut it short.
    if (BarTextAnimator->IsPlaying(ANIM_PROGRESSION_TEXT_FULL))
        BarTextAnimator->PlayQueued(ANIM_PROGRESSION_TEXT_ADD);
    else
        BarTextAnimator->Play(ANIM_PROGRESSION_TEXT_ADD);
}

Routine AbilityProgressBarController::NumberIncreaseSound()
{
    while (_soundPlaying) {
        AudioManager::PlaySound("ui_fx_progress_bar");
        co_await Seconds(IncreaseForSoundInterval);
    }
}

void AbilityProgressBarController::StopBarRoutines()
{
    // The inner widget and this component each have their own routines, so both are stopped.
    _progressBarController->StopAllRoutines();
    StopAllRoutines();
}

void AbilityProgressBarController::SetAnimatorState(bool isFull)
{
    // Returns the bar to its resting clip in both states; only the sprites tell full from partial.
    _progressBarAnimator->Play(ANIM_BAR_PARTIAL);
    BarSprite->SetSprite(CardArt::Named(isFull ? "card_bar_green" : "card_bar_blue"));
    ArrowIcon->SetSprite(CardArt::Named(isFull ? "icon_arrow_upgrade_green" : "icon_arrow_upgrade_blue"));
}

void AbilityProgressBarController::TogglePulseLoopAnimation(bool pulseOn)
{
    // The partial clip is the bar at rest; merely stopping the pulse would freeze it halfway.
    _progressBarAnimator->Play(pulseOn ? ANIM_BAR_UPGRADE : ANIM_BAR_PARTIAL);
    BarTextAnimator->Play(pulseOn ? ANIM_PROGRESSION_TEXT_FULL_IDLE : ANIM_PROGRESSION_TEXT_IDLE);
}

void AbilityProgressBarController::ToggleTextVisibility(bool isVisible)
{
    ArrowIcon->Object()->SetActive(isVisible);
    _progressBarController->Text->Object()->SetActive(isVisible);
}

}  // namespace UI
