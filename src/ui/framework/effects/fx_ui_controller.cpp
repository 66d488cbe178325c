#include "ui/framework/effects/fx_ui_controller.h"

#include "base/not_built.h"

namespace UI {

void FXUIController::PlayParticle(int)
{
    NOT_BUILT();
}

void FXUIController::StopPartcle(int)
{
    NOT_BUILT();
}

void FXUIController::OnFXEvent(FXEventType)
{
    NOT_BUILT();
}

void FXUIController::ToggleOccludingObjects(bool)
{
    NOT_BUILT();
}

}  // namespace UI
