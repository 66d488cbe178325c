#include "presentation/render/material_override_mixer.h"

#include "base/not_built.h"

void MaterialOverrideMixer::RegisterNewOverride(const Ref<FXMaterialTrack>&, const Ptr<MaterialProperties>&)
{
    NOT_BUILT();
}

void MaterialOverrideMixer::UnregisterOverride(const Ref<FXMaterialTrack>&, const Ptr<MaterialProperties>&, float)
{
    NOT_BUILT();
}

void MaterialOverrideMixer::SetOverrideMixAndNormalizedTime(const Ref<FXMaterialTrack>&, float, float)
{
    NOT_BUILT();
}
