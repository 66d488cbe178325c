#pragma once

#include "fx/core/fx_track.h"

/// Holds the throws of a move. They start from its bone.
class FXProjectileTrack : public FXTrack {
public:
    static void Describe(base::Type<FXProjectileTrack>& type);

    bool UsesPrefab() const override { return false; }

    /// Templates with an `FXProjectile`.
    Ref<SceneObject> flightProjectile;
    Ref<SceneObject> hitProjectile;

protected:
    std::string_view MainEventId() const override { return "FXSpawnProjectileEvent"; }
};
