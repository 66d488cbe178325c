/*
 * Registers the click handler by name; a click closes the window.
 */
#include "app/options/age_info_controller.h"

#include "base/type.h"

void AgeInfoController::Describe(base::Type<AgeInfoController>& type)
{
    type.Base<WindowController>().Method("OnClick", &AgeInfoController::OnClick);
}
