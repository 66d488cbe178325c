#pragma once

#include "engine/scene/component.h"

/// Holds a colour shift for the designer.
class HSV : public Component {
public:
    static void Describe(base::Type<HSV>& type);

    float hue = 0;
    float sat = 0;
    float value = 0;
    bool updateShader = false;
};
