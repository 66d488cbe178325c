#pragma once

#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_ec_track.h"

/// Starts another general effect.
class FXSpawnECEvent : public FXTrackEvent<FXECTrack> {
public:
    /// On the effect's own target, or on whom a move's next projectile is for.
    enum class EC_SOURCE { SOURCE, TARGET };

    static void Describe(base::Type<FXSpawnECEvent>& type);

    void StartEvent() override;

    std::string EC_ID;
    /// The name by which an `FXStopECEvent` can end it.
    std::string instanceId;
    EC_SOURCE instanceTransform = EC_SOURCE::SOURCE;
    Ref<FX> instance;

private:
    Ref<SceneObject> SpawnTarget() const;
};

DESCRIBE_ENUM(FXSpawnECEvent::EC_SOURCE, SOURCE, TARGET);
