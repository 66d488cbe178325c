#pragma once

#include "ui/framework/windows/window_controller.h"

namespace UI {

/// The side bar of the older layout, which `Setup::useOldHub` brings back.
class WorldHUDSideBarController : public WindowController {
public:
    static void Describe(base::Type<WorldHUDSideBarController>& type);

    void OpenQuests();
    void OpenMail();
    void OpenStore();
};

}  // namespace UI

using UI::WorldHUDSideBarController;
