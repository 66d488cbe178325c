/*
 * Describes the inherited colour overrides under names that begin with "ui", which data for this
 * track has to use.
 */
#include "fx/tracks/screen/fx_ui_lighting_track.h"

#include "base/type.h"

void FXUILightingTrack::Describe(base::Type<FXUILightingTrack>& type)
{
    type.Base<FXLightingTrack>()
        .Field("uiColorOverride", &FXUILightingTrack::colorOverride)
        .Field("uiColorOverride2", &FXUILightingTrack::colorOverride2)
        .Field("uiColorOverride3", &FXUILightingTrack::colorOverride3);
}
