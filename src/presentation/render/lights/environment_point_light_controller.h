#pragma once

#include "presentation/render/lights/point_light_controller.h"

/// A point light of the scenery. It registers only when it starts, so its scene's `RenderGlobals` is there by then.
class EnvironmentPointLightController : public PointLightController {
public:
    static void Describe(base::Type<EnvironmentPointLightController>& type);

    void Setup();

protected:
    void OnStarted() override;
};
