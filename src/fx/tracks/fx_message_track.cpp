/*
 * Registers the message track's type, which adds no settings to FXTrack.
 */
#include "fx/tracks/fx_message_track.h"

#include "base/type.h"

REGISTER_TYPE(FXMessageTrack);
