/*
 * Shows the selected hero with companion and ability cards, and lets the player switch heroes if a
 * picker is present. CharacterManager holds the selection: a pick is stored there first, and
 * Refresh then reads it back. Refresh also subscribes to the card popup and card update events. An
 * upgrade updates the might at once, but its pulse waits in _mightHasGrown until the popup closes.
 */
#include "ui/screens/heroes/character_loadout_select_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/data/model/current_player.h"
#include "core/game_events_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/cards/ability_card_button.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/hub/heroes/character_display_info_controller.h"
#include "ui/screens/hub/heroes/select_character_buttons_controller.h"

namespace UI {

void CharacterLoadoutSelectController::Describe(base::Type<CharacterLoadoutSelectController>& type)
{
    using Self = CharacterLoadoutSelectController;
    type.Base<Component>()
        .OptionalField("CharacterDisplayController", &Self::CharacterDisplayController)
        .OptionalField("SelectCharacterButtonsController", &Self::SelectCharacterButtonsController)
        .OptionalField("BasicAbilityContainer", &Self::BasicAbilityContainer)
        .OptionalField("TopAbilitiesContainer", &Self::TopAbilitiesContainer)
        .OptionalField("BottomAbilitiesContainer", &Self::BottomAbilitiesContainer)
        .Field("CompanionCards", &Self::CompanionCards);
}

void CharacterLoadoutSelectController::OnStarted()
{
    // Without a picker nothing would trigger the first refresh, so it is done here; with one, it
    // is left to OnHeroSelected.
    if (!SelectCharacterButtonsController)
        return Refresh();
    SelectCharacterButtonsController->Init(WhileAlive(this, [this](Ptr<Character> hero) { OnHeroSelected(hero); }),
        true, CharacterManager::Instance()->SelectedCharacter());
}

// The selection is stored before Refresh, which would otherwise draw the previous hero. The
// outside callback comes last, when the view already shows the new one.
void CharacterLoadoutSelectController::OnHeroSelected(const Ptr<Character>& hero)
{
    CharacterManager::Instance()->SelectCharacterById(hero->ID);
    Refresh();
    if (_onSelected)
        _onSelected(hero);
}

void CharacterLoadoutSelectController::Refresh()
{
    const Ptr<Character> hero = CharacterManager::Instance()->SelectedCharacter();
    if (CharacterDisplayController)
        CharacterDisplayController->Init(hero, CurrentPlayer::Stat());
    // The ability rows are optional, but only as a set: if one is missing, companions, abilities
    // and event listeners are all skipped and just the hero display is filled.
    if (!BasicAbilityContainer || !TopAbilitiesContainer || !BottomAbilitiesContainer)
        return;
    ShowCompanions(hero);
    ShowAbilities(hero);

    using Self = CharacterLoadoutSelectController;
    const Ref<GameEventsManager> events = GameEventsManager::Instance();
    events->RegisterListener(GameEventsConstants::CARD_POPUP_ENABLED, this, &Self::CardPopupEnabled);
    events->RegisterListener(GameEventsConstants::CARD_POPUP_DISABLED, this, &Self::CardPopupDisabled);
    events->RegisterListener(GameEventsConstants::ABILITY_CARD_UPDATED, this, &Self::UpdateCharacterMight);
}

// The number of card slots is fixed by the layout. With three slots and two companions the third
// slot is hidden; companions beyond the last slot are not shown.
void CharacterLoadoutSelectController::ShowCompanions(const Ptr<Character>& hero)
{
    const List<Ptr<Companion>> companions = CharacterManager::Instance()->GetCharacterCompanions(hero);
    for (int i = 0; i < CompanionCards.Count(); ++i) {
        CompanionCards[i]->Object()->SetActive(companions.HasIndex(i));
        if (companions.HasIndex(i))
            CompanionCards[i]->Init(companions[i], CardMode::PRE_BATTLE);
    }
}

void CharacterLoadoutSelectController::ShowAbilities(const Ptr<Character>& hero)
{
    for (const Ref<SceneObject>& row : {BasicAbilityContainer, TopAbilitiesContainer, BottomAbilitiesContainer})
        row->DestroyChildren();
    // The old cards go with the rows' children, so the references to them are dropped as well.
    _visibleAbilities = {};

    // Innate abilities go to the basic row and do not flip the switch. The others alternate,
    // starting on top: A, B, C and D put A and C on top, B and D below.
    bool onTop = false;
    for (const Ptr<Ability>& ability : hero->GetAbilitiesFromIds(hero->Selected)) {
        Ref<SceneObject> row = BasicAbilityContainer;
        if (ability->GetAbilityData()->ActivationType != GameplayCommon::ActivationTypes::INNATE) {
            onTop = !onTop;
            row = onTop ? TopAbilitiesContainer : BottomAbilitiesContainer;
        }
        const auto card = UIManager::Create<AbilityCardButton>("UI/Hud/AbilityCardButton", row);
        card->Init(ability, CardMode::PRE_BATTLE);
        _visibleAbilities.Add(card);
    }
}

void CharacterLoadoutSelectController::CardPopupDisabled()
{
    AllowCardInput(true);
    // Reads and clears the flag in one step, so several upgrades in one popup give a single pulse,
    // and closing without an upgrade gives none.
    if (std::exchange(_mightHasGrown, false))
        PlayMightPulse();
}

void CharacterLoadoutSelectController::AllowCardInput(bool allow)
{
    for (const Ref<AbilityCardButton>& card : _visibleAbilities) {
        // An empty reference in the list is skipped.
        if (card)
            card->AllowInput(allow);
    }
}

// Runs on the event that CardPopupController::UpgradeCallback broadcasts, while the popup is still
// open; CardPopupDisabled plays the pulse later.
void CharacterLoadoutSelectController::UpdateCharacterMight()
{
    if (CharacterDisplayController)
        CharacterDisplayController->UpdateCharacterMight(CharacterManager::Instance()->SelectedCharacter());
    _mightHasGrown = true;
}

void CharacterLoadoutSelectController::PlayMightPulse()
{
    if (CharacterDisplayController)
        CharacterDisplayController->PlayMightPulse();
}

}  // namespace UI
