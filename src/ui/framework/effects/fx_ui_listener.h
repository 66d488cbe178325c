#pragma once

#include "ui/framework/effects/fx_ui_controller.h"

namespace UI {

/// Plays the first particles of the `FXUIController` on its object when a button elsewhere broadcasts its name.
class FXUIListener : public Component {
public:
    static void Describe(base::Type<FXUIListener>& type);

    virtual void OnFXEvent(FXEventType type);

    /// As it is when the listener is created.
    std::string ID;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<FXUIController> _fxController;
};

}  // namespace UI

using UI::FXUIListener;
