/*
 * Sets up a hero's button beside the spellbook and passes its selection on to the loadout
 * controller. `Init` must come before `Select`, which uses the controller stored there.
 */
#include "ui/screens/heroes/spellbook/ability_loadout_character_button_controller.h"

#include "base/type.h"
#include "client/data/tables/battle/character_data.h"
#include "progression/character_manager.h"
#include "ui/framework/badges/counting_badges.h"
#include "ui/screens/heroes/spellbook/equip_loadout_controller.h"

namespace UI {

void AbilityLoadoutCharacterButtonController::Describe(base::Type<AbilityLoadoutCharacterButtonController>& type)
{
    using Self = AbilityLoadoutCharacterButtonController;
    type.Base<SelectCharacterButtonController>()
        .Field("NewAbilityNotification", &Self::NewAbilityNotification)
        .Field("UpgradableAbilityNotification", &Self::UpgradableAbilityNotification);
}

void AbilityLoadoutCharacterButtonController::Init(const Ptr<Character>& hero, const Ref<EquipLoadoutController>& hud)
{
    using QEL::Events::NotificationType;
    SelectCharacterButtonController::Init(hero, {});
    _loadoutController = hud;
    // Both badges are keyed by the hero's class and not by its ID, so heroes of one class would
    // share their notifications.
    const GameplayCommon::ClassTypes heroClass = hero->GetCharacterData()->ClassType;
    UpgradableAbilityNotification->SetType(heroClass, NotificationType::ABILITIES_UPGRADABLE);
    NewAbilityNotification->SetType(heroClass, NotificationType::ABILITIES);
    // Comes after the base `Init`, so the locked look is applied to a button that is already set
    // up.
    if (!CharacterManager::Instance()->IsCharacterUnlocked(hero->ID))
        SetLocked();
}

void AbilityLoadoutCharacterButtonController::Select(bool loadLastPage)
{
    // The button marks itself first, then hands over the hero, itself and the page choice.
    SetSelected();
    _loadoutController->SelectCharacter(_character, this, loadLastPage);
}

}  // namespace UI
