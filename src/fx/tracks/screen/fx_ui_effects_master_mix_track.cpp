/*
 * Writes the curve's value straight into UIEffectsMasterMix, with no channel or multiplier
 * between, so the latest write replaces any earlier one.
 */
#include "fx/tracks/screen/fx_ui_effects_master_mix_track.h"

#include "base/type.h"
#include "presentation/render/render_globals.h"

void FXUIEffectsMasterMixTrack::Describe(base::Type<FXUIEffectsMasterMixTrack>& type)
{
    type.Base<FXTrack>().Field("contribution", &FXUIEffectsMasterMixTrack::contribution);
}

void FXUIEffectsMasterMixTrack::Apply(float t)
{
    if (const Ref<RenderGlobals> globals = RenderGlobals::Instance())
        globals->UIEffectsMasterMix = contribution.Evaluate(t);
}
