#include "presentation/render/material_properties.h"

#include "base/not_built.h"
#include "base/type.h"

void MaterialProperties::Describe(base::Type<MaterialProperties>& type)
{
    NOT_BUILT();
    type.Field("EMISSIVE_ON", &MaterialProperties::EMISSIVE_ON)
        .Field("bEMISSIVE_ON", &MaterialProperties::bEMISSIVE_ON)
        .Field("_EmissionIntensity", &MaterialProperties::_EmissionIntensity)
        .Field("b_EmissionIntensity", &MaterialProperties::b_EmissionIntensity)
        .Field("TINT_ON", &MaterialProperties::TINT_ON)
        .Field("bTINT_ON", &MaterialProperties::bTINT_ON)
        .Field("_TintGradient", &MaterialProperties::_TintGradient)
        .Field("b_Tint", &MaterialProperties::b_Tint);
}
