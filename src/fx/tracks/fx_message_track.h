#pragma once

#include "fx/core/fx_track.h"

/// Holds the broadcasts of an effect to the listeners of the scene.
class FXMessageTrack : public FXTrack {
public:
    bool UsesPrefab() const override { return false; }

protected:
    std::string_view MainEventId() const override { return "FXBroadcastMessageEvent"; }
};
