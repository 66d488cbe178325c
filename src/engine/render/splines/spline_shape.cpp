/*
 * Registers the knot lists under "Splines", on top of the base component's description.
 */
#include "engine/render/splines/spline_shape.h"

#include "base/type.h"

namespace engine {

void SplineShape::Describe(base::Type<SplineShape>& type)
{
    type.Base<Component>().Field("Splines", &SplineShape::Splines);
}

}  // namespace engine
