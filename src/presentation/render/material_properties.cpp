#include "presentation/render/material_properties.h"

#include "base/not_built.h"
#include "base/type.h"

void MaterialProperties::Describe(base::Type<MaterialProperties>& type)
{
    NOT_BUILT();
    type.Field("FRESNEL_ON", &MaterialProperties::FRESNEL_ON)
        .Field("bFRESNEL_ON", &MaterialProperties::bFRESNEL_ON)
        .Field("_FresnelGradient", &MaterialProperties::_FresnelGradient)
        .Field("b_FresnelColor", &MaterialProperties::b_FresnelColor)
        .Field("_FresnelIntensity", &MaterialProperties::_FresnelIntensity)
        .Field("b_FresnelIntensity", &MaterialProperties::b_FresnelIntensity)
        .Field("TINT_ON", &MaterialProperties::TINT_ON)
        .Field("bTINT_ON", &MaterialProperties::bTINT_ON)
        .Field("_TintGradient", &MaterialProperties::_TintGradient)
        .Field("b_Tint", &MaterialProperties::b_Tint);
}
