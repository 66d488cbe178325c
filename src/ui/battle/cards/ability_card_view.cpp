/*
 * Fills a card with its art, name, level, power and progress bar, and varies the bar by card mode.
 * SetUpStaticViewElements sets the art and name, while RefreshViewElements sets what changes with
 * the player's progress. An upgrade runs as a chain of callbacks: the bar plays its upgrade,
 * refills for the new level, and only then is the card updated and its power counted up.
 */
#include "ui/battle/cards/ability_card_view.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/model/heroes/character.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/cards/ability_progress_bar_controller.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/cards/card_art.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/ui_card.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;
using BarOptions = AbilityProgressBarController::BarOptions;

constexpr int MostCountingSteps = 30;

/// An image keeps its sprite for an empty path, and for one that leads nowhere.
void ShowArt(const Ref<engine::Image>& image, const std::string& path)
{
    if (!image || path.empty())
        return;
    if (const Ptr<engine::Sprite> sprite = UIManager::LoadSprite(path))
        image->SetSprite(sprite);
}

}  // namespace

void AbilityCardView::Describe(base::Type<AbilityCardView>& type)
{
    type.Base<AbilityBase>();
}

void AbilityCardView::Init(Ptr<ICard> iCardData, CardMode cardMode)
{
    // The base call comes first because the steps for each mode work on the card and view.
    AbilityBase::Init(std::move(iCardData), cardMode);
    if (cardMode == CardMode::DONATION_REQUEST)
        ShowWhetherEquipped();
    else if (cardMode == CardMode::GACHA)
        ShowAsPrize();
}

void AbilityCardView::ShowWhetherEquipped()
{
    const Ref<CharacterManager> heroes = CharacterManager::Instance();
    const std::string id = _iCardData->Id();
    // A companion is marked if any hero has it selected, another card only if the hero of its own
    // class has. If that hero is not found, the marker stays as it was.
    if (_iCardData->GetCardType() == ICardType::COMPANION) {
        _uiCardView->EquippedContainer->SetActive(std::ranges::any_of(
            heroes->Characters(), [&](const Ptr<Character>& hero) { return hero->SelectedCompanions.Contains(id); }));
    } else if (const Ptr<Character> hero = heroes->FindCharacterById(_iCardData->Class())) {
        _uiCardView->EquippedContainer->SetActive(hero->Selected.Contains(id));
    }
}

void AbilityCardView::ShowAsPrize()
{
    _uiCardView->StateAnimator->SetEnabled(false);
    if (const Ref<engine::Image> glow = _uiCardView->GlowImage) {
        glow->SetEnabled(true);
        glow->SetColor(GetRarityColor());
    }
}

// Null while there is no view. Hiding the bar and upgrading allow for that, but the refresh
// methods use the result directly and so need a card with a bar.
Ref<AbilityProgressBarController> AbilityCardView::GetAbilityProgressBar() const
{
    return _uiCardView ? _uiCardView->AbilityProgressBar : nullptr;
}

void AbilityCardView::SetUpStaticViewElements()
{
    ShowArt(_uiCardView->CardBackground, _iCardData->CardFramePath());
    ShowArt(_uiCardView->CardRing, _iCardData->CardRingPath());
    _uiCardView->RarityGem->ToggleGlow(true);
    _uiCardView->CardNameText->SetText(GetCardName());
    AbilityBase::SetUpStaticViewElements();
}

void AbilityCardView::RefreshViewElements()
{
    UpdatePowerText();
    // A hidden card skips this branch even while locked, and gets its level and its own note
    // further down.
    if (!_isUnlocked && !_iCardData->IsHidden()) {
        if (_cardMode != CardMode::GACHA)
            SetBar(_iCardData->Accumulated(), _requiredDuplicatesForNextLevel);
        _uiCardView->LevelText->SetText("");
        ShowBarNote(Localize("ID_ABILITY_NOT_FOUND"));
        return;
    }

    _uiCardView->LevelText->SetText(CardArt::LevelCaption(_iCardData->Level()));
    // At the top level there is no next requirement to measure against, so the bar is given only
    // the number of cards held.
    if (IsMaxLevel()) {
        ShowBarNote("");
        GetAbilityProgressBar()->SetMaxLevel(_iCardData->Accumulated());
        if (_cardMode == CardMode::STORE_POPUP)
            PlayTextPulse();
        return;
    }
    ShowDuplicates();
    ShowBarNote(_iCardData->IsHidden() ? Localize("ID_ABILITY_SPECIAL") : "");
}

void AbilityCardView::ShowDuplicates()
{
    const int accumulated = _iCardData->Accumulated();
    const int required = _requiredDuplicatesForNextLevel;
    if (_cardMode == CardMode::GACHA) {
        // The reveal counts the bar up itself.
        GetAbilityProgressBar()->TogglePulseLoopAnimation(IsCardUpgradeable());
    } else if (_cardMode == CardMode::STORE_POPUP) {
        // The exchange yields the count shown last and stores the new one for next time. With 4
        // before, 10 now and 20 required, the bar is set to 4 of 20 and then grows to 10.
        SetBar(std::exchange(OldAccumulatedCards, accumulated), required);
        StartRoutine(GetAbilityProgressBar()->UpdateBar(BarOptions::Grow, accumulated, required));
        // The text pulses for 19 or 21 cards of 20, but not for exactly 20.
        if (accumulated != required)
            PlayTextPulse();
    } else {
        SetBar(accumulated, required);
    }
}

void AbilityCardView::ShowBarNote(const std::string& note)
{
    // The note and the bar's own text exclude each other: an empty note brings the count back.
    GetAbilityProgressBar()->ToggleTextVisibility(note.empty());
    _uiCardView->NotFoundTxt->SetText(note);
}

void AbilityCardView::SetBar(int accumulated, int required)
{
    GetAbilityProgressBar()->SetBar(accumulated, required);
    GetAbilityProgressBar()->TogglePulseLoopAnimation(IsCardUpgradeable());
}

void AbilityCardView::PlayTextPulse()
{
    AudioManager::PlaySound("ui_fx_progress_bar");
    const Ref<engine::ClipPlayer> text = GetAbilityProgressBar()->BarTextAnimator;
    // Stopped first, so that a pulse still under way starts over.
    text->Stop();
    text->Play(AbilityProgressBarController::ANIM_PROGRESSION_TEXT_ADD);
}

void AbilityCardView::SetHiddenProgressBarView()
{
    if (const Ref<AbilityProgressBarController> bar = GetAbilityProgressBar())
        bar->Object()->SetActive(false);
    if (_uiCardView->HideProgressBarObj)
        _uiCardView->HideProgressBarObj->SetActive(true);
    if (_uiCardView->NotFoundTxt)
        _uiCardView->NotFoundTxt->SetText("");  // It belongs to the bar, and an opponent's card need not be ours.
    SetCardStateActive();
    // Written again because RefreshViewElements blanks the level of a card that is not unlocked.
    _uiCardView->LevelText->SetText(CardArt::LevelCaption(_iCardData->Level()));
}

void AbilityCardView::ShowInventoryCount(int amount)
{
    if (_uiCardView->InventoryCountObj)
        _uiCardView->InventoryCountObj->SetActive(true);
    if (_uiCardView->InventoryCountTxt)
        _uiCardView->InventoryCountTxt->SetText(Format("x{0}", amount));
}

void AbilityCardView::SetCardStateActive()
{
    PlayStateClip(CM::CLIP_ABILITY_CARD_UNLOCKED);
}

void AbilityCardView::SetCardStateInactive()
{
    PlayStateClip(CM::CLIP_ABILITY_CARD_LOCKED);
}

void AbilityCardView::SetCardStateNew()
{
    ToggleNewBadge(true);
    PlayStateClip(CM::CLIP_ABILITY_CARD_NEW);
}

void AbilityCardView::SetCardStateUpgradeable()
{
    PlayStateClip(CM::CLIP_ABILITY_CARD_UPGRADE);
}

// Both callbacks are called without a test, so neither may be empty. On a view without a bar the
// method returns at once and calls neither.
void AbilityCardView::OnCardUpgrade(
    Ptr<ICard> ability, std::function<void()> onUpgradeComplete, std::function<void()> onCardUpdated)
{
    const Ref<AbilityProgressBarController> bar = GetAbilityProgressBar();
    if (!bar)
        return;
    const auto reveal = Keep(this, [this, ability, onCardUpdated] {
        // The update precedes the count, which takes its start and target from the card's values.
        OnCardUpdate(ability);
        onCardUpdated();
        StartRoutine(AnimatePowerValue(_iCardData->GetPowerForPreviousLevel(), _initialPowerValue));
    });
    StartRoutine(bar->UpdateBar(BarOptions::Upgrade, 0, 0, Keep(this, [this, ability, onUpgradeComplete, reveal] {
        onUpgradeComplete();
        RefillBar(ability, reveal);
    })));
}

void AbilityCardView::RefillBar(const Ptr<ICard>& ability, std::function<void()> onComplete)
{
    const Ref<AbilityProgressBarController> bar = GetAbilityProgressBar();
    if (IsMaxLevel()) {
        _uiCardView->NotFoundTxt->SetText("");
        // The callback is handed on in this branch too, so the reveal also follows an upgrade to
        // the top level.
        bar->GrowToMaxLevel(_iCardData->Accumulated(), std::move(onComplete));
        return;
    }
    // The bar measures toward the level after the card's own: at level 4 it shows what level 5
    // requires.
    const int required = ability->GetRequiredDuplicatesForRarity(ability->Level() + 1);
    StartRoutine(bar->UpdateBar(BarOptions::Grow, ability->Accumulated(), required, std::move(onComplete)));
}

Routine AbilityCardView::AnimatePowerValue(int startAmount, int targetAmount)
{
    const int difference = targetAmount - startAmount;
    // Rounded up, so that a gain of at least 1 never gives a step of 0 and the count takes at most
    // 30 steps. A gain of 100 gives 129 / 30 = 4 and 25 steps; a gain of 10 gives 1 and 10 steps.
    const int step = (difference + MostCountingSteps - 1) / MostCountingSteps;
    // Without a gain the loop is skipped, and with it the division by the difference below.
    for (int shown = startAmount; shown < targetAmount;) {
        // The last step is cut to the target: a gain of 61 from 0 counts by 3 up to 60 and then
        // shows 61, not 63.
        shown = std::max(std::min(shown + step, targetAmount), 0);
        UpdatePowerText(Format("{0} {1}", GetPowerIconInlineText(), shown));
        // A gain of 10 waits a tenth of a second ten times, about one second in all; a gain of 100
        // waits 25 hundredths.
        co_await Seconds(1 / static_cast<float>(difference));
    }
    // Replaces the counted number with the regular power text, also when nothing was counted.
    UpdatePowerText();
}

}  // namespace UI
