/*
 * Registers FXUIVignetteTrack and holds no other code.
 */
#include "fx/tracks/screen/fx_ui_vignette_track.h"

#include "base/type.h"

REGISTER_TYPE(FXUIVignetteTrack);
