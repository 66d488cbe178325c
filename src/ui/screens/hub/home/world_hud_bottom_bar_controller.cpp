/*
 * Forwards the buttons of a footer to Destinations, which does the navigation, and lets other code
 * show or hide two of the buttons. The class keeps no state of its own besides the references to
 * those buttons.
 */
#include "ui/screens/hub/home/world_hud_bottom_bar_controller.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "ui/screens/hub/home/destinations.h"

namespace UI {

void WorldHUDBottomBarController::Describe(base::Type<WorldHUDBottomBarController>& type)
{
    // The handlers are registered by name, as nothing in this class calls them. The two buttons
    // are optional, so a layout may lack either.
    type.Base<WindowController>()
        .OptionalField("HubButton", &WorldHUDBottomBarController::HubButton)
        .OptionalField("GachaButton", &WorldHUDBottomBarController::GachaButton)
        .Method("OpenInventory", &WorldHUDBottomBarController::OpenInventory)
        .Method("OpenHeroes", &WorldHUDBottomBarController::OpenHeroes)
        .Method("OpenAbilities", &WorldHUDBottomBarController::OpenAbilities)
        .Method("OpenGacha", &WorldHUDBottomBarController::OpenGacha)
        .Method("GoToHub", &WorldHUDBottomBarController::GoToHub);
}

void WorldHUDBottomBarController::OpenInventory()
{
    Destinations::OpenInventory();
}

void WorldHUDBottomBarController::OpenHeroes()
{
    Destinations::GoToHeroes();
}

void WorldHUDBottomBarController::OpenAbilities()
{
    Destinations::GoToLoadout();
}

void WorldHUDBottomBarController::OpenGacha()
{
    Destinations::GoToGacha();
}

void WorldHUDBottomBarController::GoToHub()
{
    Destinations::GoToHub();
}

void WorldHUDBottomBarController::ToggleHubButton(bool on)
{
    // Does nothing in a layout without this button, as ToggleGachaButton does for its own.
    if (HubButton)
        HubButton->SetActive(on);
}

void WorldHUDBottomBarController::ToggleGachaButton(bool on)
{
    if (GachaButton)
        GachaButton->SetActive(on);
}

}  // namespace UI
