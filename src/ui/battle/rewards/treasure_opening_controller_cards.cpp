/*
 * Puts the current reward on screen in its state from before the reward was counted.
 * `ShowTreasure` creates the card, hands it to the method for its kind and starts the reveal
 * animation, whose callback lets `AwaitCard` go on. Abilities, companions and heroes share
 * `AbilityLayout`, while team experience and items have layouts of their own. `_currentCardView`
 * is set for abilities and companions only, and the counting that follows uses it to tell them
 * from the rest.
 */
#include "app/rating/rate_my_app_util.h"
#include "base/format.h"
#include "base/keep.h"
#include "base/text.h"
#include "battle/rules/card_figures.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/consumables.h"
#include "client/data/localization/localize.h"
#include "client/data/model/current_player.h"
#include "core/animator_extension.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/battle/cards/ability_progress_bar_controller.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/cards/ability_ui_helper.h"
#include "ui/battle/heroes/character_card.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/battle/rewards/treasure_opening_controller.h"
#include "ui/battle/rewards/treasure_summary_widget_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;
using Consumables::Types;

std::string NameWithAffinity(const Character& hero)
{
    const auto row = hero.GetCharacterData();
    return AbilityUIHelper::GetInlineAffinityByClass(row->ClassType) + " " + row->GetLocalizedName();
}

std::string HeaderId(ICardType type, bool isNew)
{
    if (type == ICardType::ABILITY)
        return isNew ? "ID_GACHA_NEW_ABILITY" : "ID_GACHA_ABILITY";
    return isNew ? "ID_GACHA_NEW_COMPANION" : "ID_GACHA_COMPANION";
}

std::string InRarityColor(const std::string& text, int rarity)
{
    // The material's name is both prefixes followed by the number of the rarity.
    const std::string material = Format("{0}{1}{2}", CM::INLINE_RARITY_MAT_PREFIX, CM::RARITY_PREFIX, rarity);
    // The text goes in as the last argument of the opening part, so only the closing part is left
    // to append.
    return Format(CM::INLINE_FONT_TEXT_OPEN, CM::INLINE_RARITY_FONT_NAME, material, text) + CM::INLINE_FONT_TEXT_CLOSE;
}

// Expects the widget on the card object itself, not on a child, and returns it so that the caller
// can reuse its icon.
Ref<TreasureSummaryWidgetController> FillWidget(const Ref<SceneObject>& card, const Ptr<TreasureConfig>& treasure)
{
    const auto widget = card->GetComponent<TreasureSummaryWidgetController>();
    widget->ShowQuantity(true);
    widget->Init(treasure);
    return widget;
}

}  // namespace

void TreasureOpeningController::ShowTreasure()
{
    // Both `BringUp` and an effect may ask for the same reward. The second call must not add
    // another card or restart the animation.
    if (!_currentTreasure || _isShown)
        return;

    _isShown = true;
    // Forgets the view of the previous card. Left in place, it would make `CountIn` treat an item
    // as a card.
    _currentCardView = nullptr;
    const Ref<SceneObject> card = RewardDisplay::CreateCard(Reward(), TreasureContainer);
    AudioManager::PlaySound("ui_fx_cardreveal");
    if (RewardDisplay::IsCard(Reward()))
        ShowCard(card);
    else if (Reward().ConsumableType() == Types::Character)
        ShowHero(card);
    else if (Reward().ConsumableType() == Types::TeamXP)
        ShowTeamXp(card);
    else
        ShowItem(card);

    // The handle lets `SkipReveal` stop the wait for the animation. Until the callback clears the
    // flag, `AwaitCard` does not start the counting.
    _cardReveal = StartRoutine(AnimatorExtension::TriggerWithCallback(
        RevealAnimator, CM::TRIGGER_PLAY, WhileAlive(this, [this] { _waitForFX = false; })));
}

void TreasureOpeningController::ShowCard(const Ref<SceneObject>& card)
{
    const Ptr<ICard> data = RewardDisplay::CardOf(Reward());
    _isNewAbility = IsNewCard(Reward());
    _currentCardView = card->GetComponentInChildren<AbilityCardView>();
    _currentCardView->Init(data, CardMode::GACHA);
    _currentCardView->AllowInput(false);
    _currentCardView->ShowInventoryCount(Reward().GetQuantity());
    // Only a known card has its badge switched off here, and a new one keeps what `Init` has set
    // up.
    if (_isNewAbility)
        AudioManager::PlaySound("ui_fx_newability");
    else
        _currentCardView->ToggleNewBadge(false);

    ShowRarity(data->Rarity());
    SetTreasureLocalizedText(_isNewAbility, *data);
    // Comes after the view's `Init`, because the bar reads the card data back from the view.
    SetCardBar();
}

void TreasureOpeningController::SetCardBar()
{
    // The accumulated copies include every reward of this opening. With 12 of them and rewards of
    // 5 and 3 for the same card, the first starts at 12 - 8 = 4. Once its 5 are counted in, 3 are
    // still to come and the bar stands at 9, where the second starts. A card made new for display
    // may hold fewer copies than are to come, hence the floor of 0.
    const int counted = std::max(_currentCardView->GetCardData()->Accumulated() - CardsToCome(Reward()), 0);
    StartRoutine(_currentCardView->GetAbilityProgressBar()->UpdateBar(
        AbilityProgressBarController::BarOptions::Set, counted, _currentCardView->GetRequiredDuplicatesForNextLevel()));
}

void TreasureOpeningController::ShowHero(const Ref<SceneObject>& card)
{
    Ptr<Character> hero = CharacterManager::Instance()->GetCharacterByID(Reward().GetID());
    // A hero that the manager knows is unlocked on the spot. One that it does not know is created
    // at the player's level, just to be shown.
    if (hero)
        hero->SetUnlocked(true);
    else
        hero = Character::CreateById(Reward().GetID(), CurrentPlayer::Level());

    // The card is empty when its template is missing. The texts below are filled in all the same.
    if (const auto heroCard = card ? card->GetComponent<CharacterCard>() : nullptr) {
        heroCard->SetShimmer();
        heroCard->Init(hero);
    }
    // `RarityOf` has no value for a hero, so the legendary look is set outright.
    ShowRarity(CM::CARD_LEGENDARY_RARITY);
    SetCharacterLocalizedText(*hero);
    AudioManager::PlaySound("ui_fx_newability");
}

void TreasureOpeningController::ShowTeamXp(const Ref<SceneObject>& card)
{
    FillWidget(card, _currentTreasure);
    TeamXpLayout->SetActive(true);
    OpeningHeaderText->SetText(Localize("ID_GACHA_TREASURE"));
    // Starts from the stored standing, so that `AnimateTeamXp` has a way to go. If none is stored,
    // the bar shows the current one and stays there.
    SetXpBar(TeamXp::Previous().value_or(TeamXp::Current()));
}

void TreasureOpeningController::SetXpBar(const TeamXp& standing)
{
    TeamXpLvlText->SetText(std::to_string(standing.Level));
    TeamXpBar->Set(standing.Fill(), standing.Label());
}

void TreasureOpeningController::ShowItem(const Ref<SceneObject>& card)
{
    ItemLayout->SetActive(true);
    // Taken from the filled widget, so the layout and the card show the same sprite.
    ItemIcon->SetSprite(FillWidget(card, _currentTreasure)->Icon->GetSprite());

    ItemQuantity& tally = ItemTally(Reward());
    // What the player owns includes all rewards of this opening. With 50 owned and rewards of 20
    // and 10 of the same item, the first starts at 50 - 30 = 20. After it is counted in, the
    // second starts at 50 - 10 = 40. The value is kept for the animation and for `CountIn`.
    tally.Original = std::max(RewardDisplay::OwnedAmount(Reward()) - tally.Received, 0);
    ItemCount->SetText(std::to_string(tally.Original));

    const bool isCurrency = Consumables::IsCurrency(Reward().ConsumableType());
    OpeningHeaderText->SetText(Localize(isCurrency ? "ID_GACHA_CURRENCY" : "ID_GACHA_TREASURE"));
}

void TreasureOpeningController::ShowRarity(int rarity)
{
    AbilityLayout->SetActive(true);
    AbilityRarityGem->Init(rarity);
    // The 0 is part of the name, so rarity 4 loads "banner_rarity_04".
    AbilityRarityBanner->SetSprite(UIManager::LoadSprite(Format("UI/CommonIcons/Card/banner_rarity_0{0}", rarity)));
}

void TreasureOpeningController::SetTreasureLocalizedText(bool isNewAbility, const ICard& cardData)
{
    // The same threshold as in `CheckRMAConditions`, which stands in for this when cards are
    // skipped.
    if (isNewAbility && cardData.Rarity() >= CM::CARD_EPIC_RARITY)
        RateMyAppUtil::Flag();

    const auto hero = CharacterManager::Instance()->FindCharacterById(cardData.Class());
    // A card whose class belongs to no character gets the general companion text instead of a
    // name.
    AbilityAffinityText->SetText(hero ? NameWithAffinity(*hero) : Localize("ID_17_3_3_SELECTCOMPANION_HEADER"));

    const std::string rarity = AbilityUIHelper::GetLocalizedRarity(cardData.Rarity(), cardData.GetCardType());
    AbilityRarityText->SetText(rarity);
    AbilityDescriptionText->SetText(
        GameplayUtility::ReplacePowerStringInDescription(cardData.Id(), cardData.LocalizedDescription()));
    AbilityTargetTypeText->SetText(cardData.TargetType());

    // The localized header has a place for the rarity, which goes in as capitals. The whole line
    // then takes the color of that rarity.
    const std::string header = Format(Localize(HeaderId(cardData.GetCardType(), isNewAbility)), base::ToUpper(rarity));
    OpeningHeaderText->SetText(InRarityColor(header, cardData.Rarity()));
}

void TreasureOpeningController::SetCharacterLocalizedText(const Character& character)
{
    RateMyAppUtil::Flag();

    const auto row = character.GetCharacterData();
    // A hero may lack its base attack, and the target type is then left blank. Otherwise the
    // attack is refreshed before its target type is read.
    const Ptr<Ability> attack = character.GetAbilityFromId(row->BaseAbility);
    if (attack)
        attack->Refresh();

    AbilityAffinityText->SetText(NameWithAffinity(character));
    // A hero is no card and has no card type, so its rarity is worded like that of an ability.
    AbilityRarityText->SetText(AbilityUIHelper::GetLocalizedRarity(CM::CARD_LEGENDARY_RARITY, ICardType::ABILITY));
    AbilityDescriptionText->SetText(row->GetLocalizedDescription());
    AbilityTargetTypeText->SetText(attack ? attack->TargetType() : "");
    OpeningHeaderText->SetText(Localize("ID_GACHA_NEW_HERO"));
}

}  // namespace UI
