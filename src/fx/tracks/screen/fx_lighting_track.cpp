/*
 * Evaluates up to three colour layers at the effect's normalized time and writes each into its own
 * channel of a light mixer. The subclass chooses that mixer through MixerOf and describes the
 * colours, which are missing from the fields here.
 */
#include "fx/tracks/screen/fx_lighting_track.h"

#include "base/type.h"

void FXLightingTrack::Describe(base::Type<FXLightingTrack>& type)
{
    type.Base<FXTrack>()
        .Field("baseActive", &FXLightingTrack::baseActive)
        .Field("multiplierOverride", &FXLightingTrack::multiplierOverride)
        .Field("contribution", &FXLightingTrack::contribution)
        .Field("additiveActive", &FXLightingTrack::additiveActive)
        .Field("multiplierOverride2", &FXLightingTrack::multiplierOverride2)
        .Field("contribution2", &FXLightingTrack::contribution2)
        .Field("anotherAdditiveActive", &FXLightingTrack::anotherAdditiveActive)
        .Field("multiplierOverride3", &FXLightingTrack::multiplierOverride3)
        .Field("contribution3", &FXLightingTrack::contribution3);
}

void FXLightingTrack::Apply(float t)
{
    const Ref<RenderGlobals> globals = RenderGlobals::Instance();
    if (!globals)
        return;

    using Channel = RenderGlobals::OverrideChannel;
    // All three values are taken at the same t. At 0.5, a mix curve that rises from 0 to 1 and
    // falls back evenly gives its full share.
    const auto write = [&](Channel channel, const engine::Gradient& color, const engine::Curve& multiplier,
                           const engine::Curve& mix) {
        MixerOf(*globals).SetOverrideChannel(channel, color.Evaluate(t), multiplier.Evaluate(t), mix.Evaluate(t));
    };
    // The layers are independent of each other, and one that is off leaves its channel untouched.
    if (baseActive)
        write(Channel::MOVE, colorOverride, multiplierOverride, contribution);
    if (additiveActive)
        write(Channel::HIT, colorOverride2, multiplierOverride2, contribution2);
    if (anotherAdditiveActive)
        write(Channel::AILMENT, colorOverride3, multiplierOverride3, contribution3);
}
