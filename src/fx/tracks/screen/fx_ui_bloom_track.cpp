/*
 * Registers FXUIBloomTrack, which describes no fields of its own.
 */
#include "fx/tracks/screen/fx_ui_bloom_track.h"

#include "base/type.h"

REGISTER_TYPE(FXUIBloomTrack);
