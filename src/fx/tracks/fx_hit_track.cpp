/*
 * Registers the hit track's type, which adds no settings to FXTrack.
 */
#include "fx/tracks/fx_hit_track.h"

#include "base/type.h"

REGISTER_TYPE(FXHitTrack);
