/*
 * Registers the distortion track's type, which adds no settings to its base.
 */
#include "fx/tracks/screen/fx_distortion_track.h"

#include "base/type.h"

REGISTER_TYPE(FXDistortionTrack);
