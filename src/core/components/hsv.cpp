/*
 * Describes the component's four values to the type system by name, and does nothing else.
 */
#include "core/components/hsv.h"

#include "base/type.h"

void HSV::Describe(base::Type<HSV>& type)
{
    type.Base<Component>()
        .Field("hue", &HSV::hue)
        .Field("sat", &HSV::sat)
        .Field("value", &HSV::value)
        .Field("updateShader", &HSV::updateShader);
}
