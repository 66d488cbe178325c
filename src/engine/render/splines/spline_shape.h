#pragma once

#include "engine/render/splines/spline.h"
#include "engine/scene/component.h"

namespace engine {

/// Splines in their object's own space, each as the list of its knots.
class SplineShape final : public Component {
public:
    static void Describe(base::Type<SplineShape>& type);

    List<List<Vec3>> Splines;
};

}  // namespace engine
