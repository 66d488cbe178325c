#include "fx/tracks/screen/fx_bloom_track.h"

#include "base/type.h"
#include "fx/core/fx_base.h"

REGISTER_TYPE(FXBloomTrack);

/// An effect that is cut short must not leave the scene glowing.
void FXBloomTrack::OnDestroyed()
{
    if (parentContainer)
        UpdateTrack(parentContainer->fxLength);
    FXTrack::OnDestroyed();
}
