/*
 * Registers the audio track's type, which adds no settings to FXTrack.
 */
#include "fx/tracks/fx_audio_track.h"

#include "base/type.h"

REGISTER_TYPE(FXAudioTrack);
