/*
 * Registers the camera shake track's type, which adds no settings to FXTrack.
 */
#include "fx/tracks/screen/fx_camera_shake_track.h"

#include "base/type.h"

REGISTER_TYPE(FXCameraShakeTrack);
