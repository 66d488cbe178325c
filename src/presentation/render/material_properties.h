#pragma once

#include "base/describe.h"
#include "engine/scene/gradient.h"

/// The settings of a figure's material that an effect can override. A flag says whether it overrides that one.
class MaterialProperties : public base::Object {
public:
    static void Describe(base::Type<MaterialProperties>& type);

    bool FRESNEL_ON = false;
    bool bFRESNEL_ON = false;
    engine::Gradient _FresnelGradient;
    bool b_FresnelColor = false;
    float _FresnelIntensity = 0;
    bool b_FresnelIntensity = false;
    bool TINT_ON = false;
    bool bTINT_ON = false;
    engine::Gradient _TintGradient;
    bool b_Tint = false;
};
