#pragma once

#include "ui/framework/windows/window_controller.h"

namespace UI {

/// The footer of the older layout, which `Setup::useOldHub` brings back.
class WorldHUDBottomBarController : public WindowController {
public:
    static void Describe(base::Type<WorldHUDBottomBarController>& type);

    void OpenInventory();
    void OpenHeroes();
    void OpenAbilities();
    void OpenGacha();
    void GoToHub();

    void ToggleHubButton(bool on);
    void ToggleGachaButton(bool on);

    Ref<SceneObject> HubButton;
    Ref<SceneObject> GachaButton;
};

}  // namespace UI

using UI::WorldHUDBottomBarController;
