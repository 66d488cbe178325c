/*
 * Describes the three layer colours under environment names; the base describes the other layer
 * settings but leaves these gradients to its subclasses.
 */
#include "fx/tracks/screen/fx_environment_lighting_track.h"

#include "base/type.h"

void FXEnvironmentLightingTrack::Describe(base::Type<FXEnvironmentLightingTrack>& type)
{
    type.Base<FXLightingTrack>()
        .Field("environmentColorOverride", &FXEnvironmentLightingTrack::colorOverride)
        .Field("environmentColorOverride2", &FXEnvironmentLightingTrack::colorOverride2)
        .Field("environmentColorOverride3", &FXEnvironmentLightingTrack::colorOverride3);
}
