/*
 * Offers a few shortcuts to other screens and closes itself when one is used. When it starts, it
 * disables the button of a screen that is already showing. The heroes and the loadout are reached
 * through a callback that closes the popup; the other destinations open after it has closed.
 */
#include "ui/screens/hub/heroes/character_menu_popup_controller.h"

#include "app/modes/game_mode_manager.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/hub/home/destinations.h"

namespace UI {

void CharacterMenuPopupController::Describe(base::Type<CharacterMenuPopupController>& type)
{
    using Menu = CharacterMenuPopupController;
    type.Base<WindowController>()
        .Field("HeroButton", &Menu::HeroButton)
        .Field("LoadoutButton", &Menu::LoadoutButton)
        .Field("InventoryButton", &Menu::InventoryButton)
        .Method("OpenCharacterManagement", &Menu::OpenCharacterManagement)
        .Method("OpenSpellbook", &Menu::OpenSpellbook)
        .Method("OpenStore", &Menu::OpenStore)
        .Method("OpenBookOfRecords", &Menu::OpenBookOfRecords)
        .Method("OpenInventory", &Menu::OpenInventory);
}

void CharacterMenuPopupController::OnStarted()
{
    WindowController::OnStarted();
    // The heroes' screen is a game mode while the inventory is a window, so the two tests ask
    // different managers.
    if (GameModeManager::Instance()->CurrentModeType == GameModeType::CharacterManagementMode)
        HeroButton->SetState(ButtonState::DISABLED);
    if (WindowsManager::Instance()->IsWindowOpen(ConstantsManager::CM::INVENTORY_TEMPLATE))
        InventoryButton->SetState(ButtonState::DISABLED);
}

void CharacterMenuPopupController::OpenCharacterManagement()
{
    // The popup stays open until GoToHeroes calls back. The callback captures `this`, hence the
    // wrapper, since the popup may be gone by then.
    Destinations::GoToHeroes(WhileAlive(this, [this] { Close(); }));
}

void CharacterMenuPopupController::OpenSpellbook()
{
    Destinations::GoToLoadout(WhileAlive(this, [this] { Close(); }));
}

void CharacterMenuPopupController::OpenStore()
{
    // Closes first and waits for nothing. The call that follows uses no member, so it does not
    // depend on the popup.
    Close();
    Destinations::OpenStore();
}

void CharacterMenuPopupController::OpenBookOfRecords()
{
    Close();
    Destinations::OpenBookOfRecords();
}

void CharacterMenuPopupController::OpenInventory()
{
    Close();
    Destinations::OpenInventory();
}

}  // namespace UI
