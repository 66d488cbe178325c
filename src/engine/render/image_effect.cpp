/*
 * A check starts by setting the support flag and a missing or unusable shader clears it, so
 * CheckSupport must run before the shaders are looked at, or it would wipe out their failure.
 */
#include "engine/render/image_effect.h"

#include "base/log.h"

namespace engine {

bool ImageEffect::CheckSupport()
{
    _supported = true;
    return _supported;
}

Ptr<Material> ImageEffect::CheckShaderAndCreateMaterial(const Ptr<Shader>& shader, const Ptr<Material>& existing)
{
    if (!shader || !shader->IsSupported()) {
        _supported = false;
        return nullptr;
    }
    return existing && existing->GetShader() == shader ? existing : New<Material>(shader);
}

void ImageEffect::ReportAutoDisable()
{
    base::LogWarning("The image effect on '{}' cannot run on this device, and was disabled", Object()->Name());
    SetEnabled(false);
}

}  // namespace engine
