#pragma once

#include "fx/core/fx_track.h"

/// Holds the sounds of an effect.
class FXAudioTrack : public FXTrack {
public:
    bool UsesPrefab() const override { return false; }

protected:
    std::string_view MainEventId() const override { return "FXPlayAudioEvent"; }
};
