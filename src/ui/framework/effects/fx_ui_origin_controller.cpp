/*
 * Describes the three settings to the type system under their field names, on top of what
 * Component describes.
 */
#include "ui/framework/effects/fx_ui_origin_controller.h"

#include "base/type.h"

namespace UI {

void FXUIOriginController::Describe(base::Type<FXUIOriginController>& type)
{
    type.Base<Component>()
        .Field("UICanvas", &FXUIOriginController::UICanvas)
        .Field("AnimCurve", &FXUIOriginController::AnimCurve)
        .Field("Duration", &FXUIOriginController::Duration);
}

}  // namespace UI
