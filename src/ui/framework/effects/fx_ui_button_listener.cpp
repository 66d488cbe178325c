/*
 * Passes each event to the base listener, and `BUTTON_UP` a second time, so a release starts the
 * controller's particle 0 twice.
 */
#include "ui/framework/effects/fx_ui_button_listener.h"

#include "base/type.h"

REGISTER_TYPE(UI::FXUIButtonListener);

namespace UI {

void FXUIButtonListener::OnFXEvent(FXEventType type)
{
    FXUIListener::OnFXEvent(type);
    if (type == FXEventType::BUTTON_UP)
        FXUIListener::OnFXEvent(type);
}

}  // namespace UI
