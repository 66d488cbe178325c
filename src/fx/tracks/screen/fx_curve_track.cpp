/*
 * Hands the normalized time to Apply, if the track is active and such a time exists.
 */
#include "fx/tracks/screen/fx_curve_track.h"

void FXCurveTrack::UpdateTrack(float time)
{
    if (!IsActive())
        return;
    FXTrack::UpdateTrack(time);
    if (const std::optional<float> t = NormalizedTime(time))
        Apply(*t);
}
