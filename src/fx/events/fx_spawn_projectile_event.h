#pragma once

#include "fx/core/fx_projectile_test.h"
#include "fx/core/fx_track_event.h"
#include "fx/tracks/fx_projectile_track.h"

/// Throws the track's projectile at a move's targets. Each lands its hit when it arrives.
class FXSpawnProjectileEvent : public FXTrackEvent<FXProjectileTrack> {
public:
    /// Where the impact plays: on what was aimed at, on the target's "target" or on its "fx_Root".
    enum class ImpactBone { FLIGHT_TARGET, TARGET, FX_ROOT };
    /// At the target of the move's next hit, at those of all its hits, or at the next hit's secondary targets.
    enum class ProjectileSpawnMode { SINGLE, ALL, SECONDARY };
    /// Where the flight starts: at the track's bone, at a locator of the stage, or on the hit's primary target.
    enum class ProjectileSource {
        PLAYER,
        ENEMY_CENTER_GROUND,
        ENEMY_CENTER_AIR,
        FRIENDLY_CENTER_GROUND,
        FRIENDLY_CENTER_AIR,
        ENEMY_IMPACT,
        ENEMY_TARGETBONE,
        ENEMY_FX_ROOT,
    };

    static void Describe(base::Type<FXSpawnProjectileEvent>& type);

    void StartEvent() override;
    void ProcessProjectile(const Ptr<FXHitData>& hit, bool secondary, int index);

    float Speed = 1;
    /// "target" aims at the bone of that name, and anything else at the target's origin.
    std::string TargetArea;
    bool advanceProjectileCounter = true;
    FXProjectileTest::ProjectileType projectileType = FXProjectileTest::ProjectileType::DISTANCE;
    float timeBasedTotalTime = 0;
    ImpactBone impactBone = ImpactBone::FLIGHT_TARGET;
    bool StopOnHit = true;
    bool ClearPropOnHit = true;
    bool RunHitEvent = true;
    /// Turns the projectile like the impact's object, and not along its flight.
    bool UseImpactRotation = false;
    /// In the space of what is aimed at. It is subtracted.
    Vec3 TargetOffset;
    ProjectileSpawnMode currentSpawnMode = ProjectileSpawnMode::SINGLE;
    ProjectileSource projectileSource = ProjectileSource::PLAYER;

private:
    bool AimsAtBone() const { return TargetArea == "target"; }
    void LaunchAt(const Ptr<FXHitData>& hit);
    Vec3 AimPoint(const Ref<SceneObject>& aim) const;
    /// Empty when nothing is to be launched.
    Ref<SceneObject> ImpactObject(const Ref<SceneObject>& victim, const Ref<SceneObject>& aim) const;
    Ref<SceneObject> SourceObject(const Ref<SceneObject>& primaryTarget) const;
    Vec3 SourcePoint(const Ref<SceneObject>& primaryTarget) const;
};

DESCRIBE_ENUM(FXSpawnProjectileEvent::ImpactBone, FLIGHT_TARGET, TARGET, FX_ROOT);
DESCRIBE_ENUM(FXSpawnProjectileEvent::ProjectileSpawnMode, SINGLE, ALL, SECONDARY);
DESCRIBE_ENUM(FXSpawnProjectileEvent::ProjectileSource, PLAYER, ENEMY_CENTER_GROUND, ENEMY_CENTER_AIR,
    FRIENDLY_CENTER_GROUND, FRIENDLY_CENTER_AIR, ENEMY_IMPACT, ENEMY_TARGETBONE, ENEMY_FX_ROOT);
