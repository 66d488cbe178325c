/*
 * Keeps one gradient as a described field, which `GradientField` overwrites with its source before
 * returning a copy.
 */
#include "presentation/render/utilities/gradient_container.h"

#include "base/type.h"

void GradientContainer::Describe(base::Type<GradientContainer>& type)
{
    type.Field("colorGradient", &GradientContainer::colorGradient);
}

engine::Gradient GradientContainer::GradientField(std::string_view /*label*/, const engine::Gradient& source)
{
    colorGradient = source;
    return colorGradient;
}
