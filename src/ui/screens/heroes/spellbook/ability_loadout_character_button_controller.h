/*
 * Extends the hero selection button with two ability badges and a link to the loadout controller
 * that is told of each selection.
 */
#pragma once

#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/screens/hub/heroes/select_character_button_controller.h"

namespace QEL::Events {
class NotificationsCharacterAbilityController;
}

namespace UI {

class EquipLoadoutController;

/// A hero's portrait beside the spellbook, with badges for new cards and for those that can be upgraded.
class AbilityLoadoutCharacterButtonController : public SelectCharacterButtonController {
public:
    static void Describe(base::Type<AbilityLoadoutCharacterButtonController>& type);

    void Init(const Ptr<Character>& hero, const Ref<EquipLoadoutController>& hud);
    // The plain selection does not ask for the last page. This override also keeps the call
    // without arguments available, since declaring `Select(bool)` alone would hide the base's
    // version.
    void Select() override { Select(false); }
    void Select(bool loadLastPage);
    void Deselect() { SetIdle(); }

    Ptr<Character> LoadoutCharacter() const { return _character; }
    Ref<engine::Button> CharacterButton() const { return Button->Button(); }

private:
    Ref<QEL::Events::NotificationsCharacterAbilityController> NewAbilityNotification;
    Ref<QEL::Events::NotificationsCharacterAbilityController> UpgradableAbilityNotification;
    Ref<EquipLoadoutController> _loadoutController;
};

}  // namespace UI
