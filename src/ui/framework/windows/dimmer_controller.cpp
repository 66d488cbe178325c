/*
 * Switches, reorders and fades a single shade object, which is switched off on creation and so
 * stays hidden until it is enabled.
 */
#include "ui/framework/windows/dimmer_controller.h"

#include "base/type.h"
#include "engine/ui/image.h"

namespace QEL::Stavik::UI {

void DimmerController::Describe(base::Type<DimmerController>& type)
{
    type.Base<Component>()
        .Field("DimmerObject", &DimmerController::DimmerObject)
        .Field("DimmerImage", &DimmerController::DimmerImage);
}

void DimmerController::EnableDimmer(bool enable)
{
    DimmerObject->SetActive(enable);
}

void DimmerController::SetAsLastSibling()
{
    DimmerObject->SetAsLastSibling();
}

// Changes the alpha alone: at 0 the object is still active.
void DimmerController::SetDimmerOpacity(float opacity)
{
    DimmerImage->SetAlpha(opacity);
}

}  // namespace QEL::Stavik::UI
