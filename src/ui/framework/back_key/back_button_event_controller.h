#pragma once

#include "engine/scene/component.h"

namespace UI {
class ButtonBaseController;
}

namespace QEL::Events {

/// Lets the back key press the button on its object, while it is the newest such button.
/// On an object without a `ButtonBaseController` it swallows the key.
class BackButtonEventController : public Component {
public:
    static void Describe(base::Type<BackButtonEventController>& type);

    /// With false, the back key still presses the button while it is hidden.
    void SetUnregisterOnDisable(bool unregister);
    void OnBackButtonEvent();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Ref<::UI::ButtonBaseController> _buttonController;
    bool _unregisterOnDisable = true;
};

}  // namespace QEL::Events

using QEL::Events::BackButtonEventController;
