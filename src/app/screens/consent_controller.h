#pragma once

#include "ui/framework/widgets/display/ui_material_controller.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
class Toggle;
}

namespace QEL::Stavik::UI {

/// Asks the player to agree to the use of their data. The only way out is to tick the box and press the button.
class ConsentController : public WindowController {
public:
    static void Describe(base::Type<ConsentController>& type);

    /// Opens the window. Without its template the error is logged, and the game goes no further.
    static void Ask(Action onConsent);

    virtual void SetUp(Action callback);
    /// The box was ticked or unticked.
    void OnSelected();
    void OnClick();
    void OpenPrivatePolicy();

    Ref<engine::Text> Title;
    Ref<engine::Text> Message;
    Ref<engine::Toggle> ConsentToggle;
    Ref<engine::Button> ConsentButton;

private:
    void AllowConsent(bool allowed);

    Ref<UIMaterialController> _imageDesatController;
    Action _callback;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::ConsentController;
