#pragma once

#include "base/describe.h"
#include "engine/scene/gradient.h"

/// The settings of a figure's material that an effect can override. A flag says whether it overrides that one.
class MaterialProperties : public base::Object {
public:
    static void Describe(base::Type<MaterialProperties>& type);

    bool EMISSIVE_ON = false;
    bool bEMISSIVE_ON = false;
    float _EmissionIntensity = 0;
    bool b_EmissionIntensity = false;
    bool TINT_ON = false;
    bool bTINT_ON = false;
    engine::Gradient _TintGradient;
    bool b_Tint = false;
};
