#pragma once

#include "engine/scene/scene_object.h"
#include "ui/framework/windows/ui_layer.h"

namespace QEL::Stavik::UI {

/// Opens and closes every screen, popup and throbber of the game.
class WindowsManager : public base::Object {
public:
    /// Empty until start-up has made it.
    static Ref<WindowsManager> Instance();

    /// A hide names the same key and flag as the show that it undoes. These do nothing without a manager.
    static void ShowThrobber(const std::string& key, bool blockInput);
    static void HideThrobber(const std::string& key, bool blockInput);
    /// Hides all throbbers and lets input through again.
    static void ClearThrobbers();

    /// Empty when the template is missing.
    Ref<SceneObject> OpenWindow(const std::string& path, UILayer layer);
    void CloseAllWindows(UILayer layer);
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::WindowsManager;
