#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"

namespace UI {

/// Where a flying effect starts, and how it flies.
class FXUIOriginController : public Component {
public:
    static void Describe(base::Type<FXUIOriginController>& type);

    /// Off for a point in the scene.
    bool UICanvas = true;
    /// The share of the way over the share of the time.
    engine::Curve AnimCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    float Duration = 1;
};

}  // namespace UI

using UI::FXUIOriginController;
