/*
 * Registers FXVignetteTrack, which describes no fields of its own.
 */
#include "fx/tracks/screen/fx_vignette_track.h"

#include "base/type.h"

REGISTER_TYPE(FXVignetteTrack);
