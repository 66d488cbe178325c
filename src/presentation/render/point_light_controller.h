#pragma once

#include "engine/scene/component.h"

/// A point light whose colour and strength run through a cycle.
class PointLightController : public Component {
public:
    void ResetTimers();
    /// Shows the light as it is at that time, in a tool.
    void Simulate(float t);

    float currentIntensity = 1;
    bool enablePreview = false;
    /// The cycle advances.
    bool updateLight = true;
};
