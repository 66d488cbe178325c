#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_audio_track.h"

/// Plays a sound of the audio bundle's events.
class FXPlayAudioEvent : public FXTrackEvent<FXAudioTrack> {
public:
    static void Describe(base::Type<FXPlayAudioEvent>& type);

    void StartEvent() override;

    /// The sound's template, which lies among the interface's when its name has "_ui_" inside.
    std::string AssetId() const;

    std::string audioId;
    /// A general effect that loops plays it only the first time round.
    bool OneShot = true;
    /// Skips it when the same sound was asked for a moment ago.
    bool CheckLastPlayed = true;
};
