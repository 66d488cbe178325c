#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_hit_track.h"

/// Lands the next hit of a move.
class FXHitEvent : public FXTrackEvent<FXHitTrack> {
public:
    static void Describe(base::Type<FXHitEvent>& type);

    void StartEvent() override;

    /// Stored effects carry it, but the battle decides how a card's power is shared.
    float hitPercentage = 0;
};
