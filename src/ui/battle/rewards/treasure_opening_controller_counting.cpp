/*
 * Moves the numbers of the shown reward from before to after, then takes the reward off what is
 * still to come. `RevealAnimations` picks the animation for the kind and ends in `CountIn`. A tap
 * leads to `SkipReveal` instead, which stops everything that moves and calls `CountIn` itself.
 * `CountIn` writes the final values on its own, so both ways end in the same picture.
 */
#include "base/keep.h"
#include "base/numbers.h"
#include "client/data/constants/ui_constants.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/battle/cards/ability_progress_bar_controller.h"
#include "ui/battle/rewards/level_up_popup_controller.h"
#include "ui/battle/rewards/treasure_opening_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/text/rich_text_extension.h"

namespace UI {

namespace CM = ConstantsManager::CM;

Routine TreasureOpeningController::RevealAnimations()
{
    // `AwaitCard` watches this flag, and `CountIn` clears it.
    _waitForAnim = true;
    if (_currentCardView) {
        co_await AnimateReceivedAbility();
    } else if (Reward().ConsumableType() == Consumables::Types::TeamXP) {
        co_await AnimateTeamXp();
    } else {
        // `ShowItem` has stored this count, so the card must be up before the routine starts.
        const int before = ItemTally(Reward()).Original;
        co_await AnimateIventoryNumbers(before, before + Reward().GetQuantity());
    }
    CountIn();
}

Routine TreasureOpeningController::AnimateReceivedAbility()
{
    // The same start as in `SetCardBar`, since this reward still counts as to come.
    const int before = std::max(_currentCardView->GetCardData()->Accumulated() - CardsToCome(Reward()), 0);
    co_await _currentCardView->GetAbilityProgressBar()->TreasureUpdateBar(
        before, Reward().GetQuantity(), _currentCardView->GetRequiredDuplicatesForNextLevel());
}

Routine TreasureOpeningController::AnimateIventoryNumbers(int startAmount, int targetAmount)
{
    int shown = startAmount;
    for (float elapsed = 0; elapsed <= _totalAnimTimeForItemCount; co_await NextFrame()) {
        elapsed += engine::Time::Delta();
        // Capped at 1, so the last step lands on the target exactly however long the frame was.
        // From 20 to 30, the count shows 25 after 0.25 of the 0.5 seconds.
        const double share = std::min(elapsed / _totalAnimTimeForItemCount, 1.0f);
        const int amount = startAmount + static_cast<int>((targetAmount - startAmount) * share);
        // Stores the new amount and compares it with the old one, so sound and pulse come only
        // when the visible number changes.
        if (amount != std::exchange(shown, amount)) {
            AudioManager::PlaySound("ui_fx_inventory_inc");
            // A row that is not shown keeps no pulse for later.
            if (ItemCountAnimator)
                AnimatorExtension::SetTriggerIgnore(ItemCountAnimator, CM::TRIGGER_PULSE);
        }
        ItemCount->SetText(std::to_string(amount));
    }
    AudioManager::PlaySound("ui_fx_inventory_done");
}

Routine TreasureOpeningController::AnimateTeamXp()
{
    const TeamXp now = TeamXp::Current();
    const std::optional<TeamXp> before = TeamXp::Previous();
    if (!before || before->IsAtCap())
        co_return;

    // However many levels were gained, only the old one is filled up. From level 3 to 6, the bar
    // fills level 3, jumps to an empty level 6 and grows to the current experience. If the new
    // level is the cap, `SetXpBar` already shows it full.
    if (before->Level < now.Level) {
        co_await GrowXpBar({before->Level, before->Required()});
        SetXpBar({now.Level, 0});
    }
    if (!now.IsAtCap())
        co_await GrowXpBar(now);
}

Routine TreasureOpeningController::GrowXpBar(TeamXp target)
{
    RichTextExtension::Animate(TeamXpBar->Text, target.Label(), TeamXpBar->AnimConstantTime);
    // Set before `Grow`, whose callback clears it and so ends the wait below.
    _isBarGrowing = true;
    TeamXpBar->Grow(
        std::max(target.Fill(), TeamXpBar->Fraction()), WhileAlive(this, [this] { _isBarGrowing = false; }));
    co_await While([this] { return _isBarGrowing; });
    RichTextExtension::StopAnimation(TeamXpBar->Text);
}

void TreasureOpeningController::SkipReveal()
{
    if (!RevealAnimator->IsInState(CM::TRIGGER_IDLE))
        RevealAnimator->SetTrigger(CM::TRIGGER_IDLE);

    // Both routines must end before `CountIn`, or they could overwrite the final numbers or count
    // the reward in again.
    _cardReveal.Stop();
    _revealAnimations.Stop();
    if (_currentCardView)
        _currentCardView->GetAbilityProgressBar()->StopBarRoutines();
    TeamXpBar->StopAllRoutines();
    TeamXpBar->StopBar();
    RichTextExtension::StopAnimation(TeamXpBar->Text);

    // The stopped reveal no longer does this through its callback.
    _waitForFX = false;
    CountIn();
}

void TreasureOpeningController::CountIn()
{
    _waitForAnim = false;
    const int quantity = Reward().GetQuantity();
    if (_currentCardView) {
        // Subtracted first, so that `SetCardBar` now includes this reward.
        CardsToCome(Reward()) -= quantity;
        SetCardBar();
        return;
    }

    ItemQuantity& tally = ItemTally(Reward());
    tally.Received -= quantity;
    if (Reward().ConsumableType() != Consumables::Types::TeamXP) {
        ItemCount->SetText(std::to_string(tally.Original + quantity));
        return;
    }

    const TeamXp now = TeamXp::Current();
    SetXpBar(now);
    // The popup depends on the stored standing, which is stored anew once the popup has been
    // opened.
    if (const std::optional<TeamXp> before = TeamXp::Previous(); before && before->Level < now.Level) {
        LevelUpPopupController::OpenForTeam(now.Level);
        CharacterManager::Instance()->StoreOldTeamConfig();
    }
}

}  // namespace UI
