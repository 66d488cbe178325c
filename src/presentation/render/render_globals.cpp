#include "presentation/render/render_globals.h"

#include "base/not_built.h"

void RenderGlobals::PostEffectsMixer::SetOverrideChannel(OverrideChannel channel, float oValue, float mix)
{
    const auto index = static_cast<size_t>(channel);
    overrideValue.at(index) = oValue;
    overrideMix.at(index) = mix;
}

void RenderGlobals::VertexLightMixer::SetOverrideChannel(
    OverrideChannel channel, engine::Color color, float multiplier, float mix)
{
    const auto index = static_cast<size_t>(channel);
    colorOverride.at(index) = color;
    multiplyOverride.at(index) = multiplier;
    overrideMix.at(index) = mix;
}

void RenderGlobals::SetPfxOnUICamera(bool raise)
{
    NOT_BUILT();
    pfxOnUICameraRequests = std::max(pfxOnUICameraRequests + (raise ? 1 : -1), 0);
}
