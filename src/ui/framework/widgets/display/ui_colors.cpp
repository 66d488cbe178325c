/*
 * Describes the palette's two colour lists and the two fields of a health entry, so that a
 * template can supply them.
 */
#include "ui/framework/widgets/display/ui_colors.h"

#include "base/type.h"

namespace UI {

void UIColors::HealthColor::Describe(base::Type<HealthColor>& type)
{
    type.Field("StartValue", &HealthColor::StartValue).Field("Color", &HealthColor::Color);
}

void UIColors::Describe(base::Type<UIColors>& type)
{
    type.Base<Component>()
        .Field("RarityColors", &UIColors::RarityColors)
        .Field("HealthColors", &UIColors::HealthColors);
}

}  // namespace UI
