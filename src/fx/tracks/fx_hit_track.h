#pragma once

#include "fx/core/fx_track.h"

/// Holds the moments at which a move lands its hits.
class FXHitTrack : public FXTrack {
public:
    bool UsesPrefab() const override { return false; }

protected:
    std::string_view MainEventId() const override { return "FXHitEvent"; }
};
