/*
 * Sets the time scale of the container that holds the track to the curve's value at t.
 */
#include "fx/tracks/screen/fx_time_track.h"

#include "base/type.h"
#include "fx/core/fx_base.h"

void FXTimeTrack::Describe(base::Type<FXTimeTrack>& type)
{
    type.Base<FXTrack>().Field("timeScale", &FXTimeTrack::timeScale);
}

void FXTimeTrack::Apply(float t)
{
    parentContainer->SetTimeScale(timeScale.Evaluate(t));
}
