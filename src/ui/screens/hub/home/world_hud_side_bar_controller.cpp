/*
 * Handles the three entries of a side bar: each handler starts its own sound and then asks
 * Destinations to open the screen.
 */
#include "ui/screens/hub/home/world_hud_side_bar_controller.h"

#include "base/type.h"
#include "presentation/audio/audio_manager.h"
#include "ui/screens/hub/home/destinations.h"

namespace UI {

void WorldHUDSideBarController::Describe(base::Type<WorldHUDSideBarController>& type)
{
    // The handlers are registered by name because nothing in this class calls them; a string here
    // need not follow its method's name.
    type.Base<WindowController>()
        .Method("OpenQuests", &WorldHUDSideBarController::OpenQuests)
        .Method("OpenMail", &WorldHUDSideBarController::OpenMail)
        .Method("OpenStore", &WorldHUDSideBarController::OpenStore);
}

void WorldHUDSideBarController::OpenQuests()
{
    AudioManager::PlaySound("hub_bookofrecords");
    Destinations::GoToQuests();
}

void WorldHUDSideBarController::OpenMail()
{
    AudioManager::PlaySound("hub_mailbox");
    Destinations::OpenMailbox();
}

void WorldHUDSideBarController::OpenStore()
{
    AudioManager::PlaySound("hub_store");
    Destinations::OpenStore();
}

}  // namespace UI
