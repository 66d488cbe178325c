/*
 * Swaps one image between an active and an inactive sprite, all three taken from the described
 * fields.
 */
#include "ui/framework/widgets/buttons/toggle_image_widget_controller.h"

#include "base/type.h"
#include "engine/ui/image.h"

namespace UI {

void ToggleImageWidgetController::Describe(base::Type<ToggleImageWidgetController>& type)
{
    type.Base<Component>()
        .Field("Image", &ToggleImageWidgetController::_Image)
        .Field("ActiveSprite", &ToggleImageWidgetController::_ActiveSprite)
        .Field("InactiveSprite", &ToggleImageWidgetController::_InactiveSprite);
}

void ToggleImageWidgetController::Toggle(bool active)
{
    // If either sprite is missing the image stays as it is, even when the one asked for is there.
    if (_Image && _ActiveSprite && _InactiveSprite)
        _Image->SetSprite(active ? _ActiveSprite : _InactiveSprite);
}

}  // namespace UI
