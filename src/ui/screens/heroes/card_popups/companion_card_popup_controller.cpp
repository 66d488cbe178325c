/*
 * Extends the card popup with tabs for abilities, statistics and status effects. A card opens it
 * outside battle through SetupPopup, without the effects tab; an actor opens it through
 * BattleSetup, with that tab and the actor's live values. The tabs controller reports each switch
 * back, which sets _currentState and hides or restores the upgrade buttons. Both ways in must set
 * _companion before the statistics are drawn, since ShowStats reads it.
 */
#include "ui/screens/heroes/card_popups/companion_card_popup_controller.h"

#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/character_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/screens/heroes/card_popups/card_popup_buttons_controller.h"
#include "ui/screens/heroes/card_popups/companion_abilities_scroll_view.h"
#include "ui/screens/heroes/stats/stats_display_controller.h"
#include "ui/screens/hub/heroes/character_stat_scrollview.h"

namespace UI {
namespace {

using PopupState = CompanionCardPopupController::PopupState;

// Indexed by the tab number without a bounds check, so it needs one title per PopupState, in the
// same order.
constexpr const char* TabTitles[] = {
    "ID_17_3_3_POPUP_COMPANION_ABILITIES_TITLE",
    "ID_17_3_3_POPUP_COMPANION_STATS_TITLE",
    "ID_17_3_3_POPUP_COMPANION_STATUS_EFFECTS_TITLE",
};

constexpr int TabOf(PopupState state)
{
    return static_cast<int>(state);
}

}  // namespace

void CompanionCardPopupController::Describe(base::Type<CompanionCardPopupController>& type)
{
    using Self = CompanionCardPopupController;
    type.Base<CardPopupController>()
        .Field("TabsController", &Self::TabsController)
        .Field("CompanionScrollViewController", &Self::CompanionScrollViewController)
        .Field("CompanionAbilityScrollViewController", &Self::CompanionAbilityScrollViewController)
        .Field("CompanionStatsDiplayController", &Self::CompanionStatsDiplayController)
        .Field("StatsRectTransform", &Self::StatsRectTransform)
        .Field("HideInStatusEffectTab", &Self::HideInStatusEffectTab);
}

void CompanionCardPopupController::Init(Ptr<ICard> cardData, bool battleMode, CardCallback onUpdated, CardMode cardMode)
{
    // Has to come before cardData is moved into the base call. The card must be a companion, as
    // SetupPopup goes on to use _companion unchecked.
    _companion = cardData.As<Companion>();
    CardPopupController::Init(std::move(cardData), battleMode, std::move(onUpdated), cardMode);
    SetupPopup();
    // Opens on the statistics if an upgrade is possible, since that is where the next level's
    // values are shown.
    TabsController->Init(
        this, TabOf(AbilityCardView()->IsCardUpgradeable() ? PopupState::Stats : PopupState::Description));
}

void CompanionCardPopupController::SetupPopup()
{
    _currentState = PopupState::Description;
    TabsController->ToggleTab(TabOf(PopupState::StatusEffects), false);
    UpdateCompanionPopup(false);
}

void CompanionCardPopupController::Init(const Ref<ActorController>& actor)
{
    const Ptr<Character> character = actor->CharacterBase();
    const bool isOurs = actor->OwnerID == Owners::Player;
    // The player's companion is looked up among the owned ones; one of the other side is built
    // from the fighting character at its level. If neither yields a companion, the popup is left
    // unfilled.
    _companion = isOurs ? CharacterManager::Instance()->GetPlayerCompanionById(character->GetCharacterData()->ID)
                        : Companion::CreateCompanionFromCharacter(character, character->Level);
    if (!_companion)
        return;
    CardPopupController::Init(_companion, true, {}, CardMode::BATTLE);
    BattleSetup(actor);
    TabsController->Init(this, TabOf(PopupState::Description));
    if (!isOurs)
        HideProgressBar();
    TabsController->SelectTab(TabOf(PopupState::Description));
}

void CompanionCardPopupController::BattleSetup(const Ref<ActorController>& actor)
{
    _currentState = PopupState::Description;
    TabsController->ToggleTab(TabOf(PopupState::StatusEffects), true);
    CompanionAbilityScrollViewController->Init(actor);
    // Shows the fighting character's statistics as they are: 0 stands for no next level, and
    // nothing is animated.
    ShowStats(actor->CharacterBase(), actor->CharacterBase()->Level, 0, false);
    CompanionScrollViewController->SetActorController(actor);
}

// Refreshes abilities and statistics from _companion. An upgradeable companion at level 4 is shown
// with 5 as its next level; otherwise 0 is passed. If no character can be created, the statistics
// stay as they were.
void CompanionCardPopupController::UpdateCompanionPopup(bool animate)
{
    CompanionAbilityScrollViewController->Init(_companion);
    const int level = _companion->Level;
    if (const Ptr<Character> character = Companion::CreateCompanionCharacter(_companion))
        ShowStats(character, level, AbilityCardView()->IsCardUpgradeable() ? level + 1 : 0, animate);
}

// A companion without a data row is still shown, with NoRarity in place of its rarity.
void CompanionCardPopupController::ShowStats(const Ptr<Character>& character, int level, int nextLevel, bool animate)
{
    const Ptr<CompanionData> row = _companion->GetCompanionData();
    CompanionStatsDiplayController->SetStats(level, character->GetStatData()->GetStatInfoList(), nullptr, {}, nextLevel,
        row ? static_cast<int>(row->Rarity) : StatInfo::NoRarity, animate);
}

// The base runs first to redraw the buttons and settle the input block. The statistics are
// refreshed last, so that the visible tab animates to the new level.
void CompanionCardPopupController::OnCardUpdated()
{
    CardPopupController::OnCardUpdated();
    // A hidden row would skip its count.
    TabsController->SelectTab(TabOf(PopupState::Stats));
    UpdateCompanionPopup(true);
}

void CompanionCardPopupController::OnTabBecameActive(int index)
{
    // Set before UpdateStatus is called, which does nothing unless the effects tab is the current
    // one.
    _currentState = static_cast<PopupState>(index);
    CharacterName->SetText(Localize(TabTitles[index]));
    if (_currentState != PopupState::StatusEffects)
        return;
    ToggleObjsHiddenInStatusEffectTab(false);
    UpdateStatus();
}

void CompanionCardPopupController::OnTabEnterBackground(int index)
{
    if (index == TabOf(PopupState::StatusEffects))
        ToggleObjsHiddenInStatusEffectTab(true);
}

// Upgrade buttons return only if the tab and the card mode both allow them, and then just one set:
// the single button or the pair for multiple levels. The base's visibility choice is thus repeated
// here and must be kept in step with it.
void CompanionCardPopupController::ToggleObjsHiddenInStatusEffectTab(bool visible)
{
    for (const Ref<SceneObject>& object : HideInStatusEffectTab)
        object->SetActive(visible);
    const bool upgrades = visible && AllowsUpgrades(AbilityCardView()->GetCardMode());
    UpgradeButton->Object()->SetActive(upgrades && !CanUpgradeMultiple());
    BottomButtonsController->Object()->SetActive(upgrades && CanUpgradeMultiple());
}

// May be called at any time; the effects are redrawn only while their tab is open.
void CompanionCardPopupController::UpdateStatus()
{
    if (_currentState == PopupState::StatusEffects)
        CompanionScrollViewController->UpdateStatus();
}

void CompanionCardPopupController::ChangeToPreviewLayout()
{
    CardPopupController::ChangeToPreviewLayout();
    // Moves only the lower edge of the statistics area and keeps its horizontal anchor.
    StatsRectTransform->SetAnchorMin({StatsRectTransform->AnchorMin().x, DescriptionBotOffset});
}

void CompanionCardPopupController::OnClickClose()
{
    // Leaving the effects state makes later UpdateStatus calls do nothing once the popup is
    // closed.
    _currentState = PopupState::Description;
    CardPopupController::OnClickClose();
}

}  // namespace UI
