#pragma once

#include "fx/core/fx_hit_data.h"
#include "fx/core/fx_projectile.h"

/// Flies one projectile of a move to its target, lands the hit there, plays the impact and then removes itself.
class FXProjectileTest : public Component {
public:
    /// DISTANCE flies at a speed; TIME stays where it is and arrives after a set time.
    enum class ProjectileType { DISTANCE, TIME };

    struct ProjectileInfo {
        Vec3 src;
        Vec3 target;
        /// Where the impact plays.
        Ref<SceneObject> impact;
        Ptr<FXHitData> hitData;
        int secondaryTargetIndex = FXHitData::Primary;
        ProjectileType pType = ProjectileType::DISTANCE;
        float timeBasedTotalTime = 0;
        bool stopOnHit = true;
        bool clearPropsOnHit = true;
        bool executehitEvent = true;
        float speed = 1;
        /// Hears the flight effect.
        Ref<SceneObject> listener;
        bool useImpactOrientation = false;
    };

    /// Starts the flight. Set the three fields below first.
    void Initialize(const ProjectileInfo& info);
    void Refresh(float dt);

    Ref<SceneObject> flightPrefab;
    /// Without one the controller stays until the scene ends.
    Ref<SceneObject> hitPrefab;
    /// The move that threw it.
    Ref<FXBase> srcFX;

protected:
    void Tick() override;
    void OnDestroyed() override;

private:
    void PlanFlight(const ProjectileInfo& info);
    void StartFlightEffect(const Ref<SceneObject>& listener);
    void Fly();
    void Arrive();
    void StartImpactEffect();
    /// True when both effects are over, and the controller is on its way out.
    bool WindDown(float dt);

    bool isReady = false;
    Vec3 srcPos;
    Vec3 targetPos;
    Vec3 impactPos;
    float speed = 1;
    float currentTime = 0;
    float totalTime = 0;
    ProjectileType projectileType = ProjectileType::DISTANCE;
    /// In units a second.
    Vec3 direction{1};
    Ref<FXProjectile> flightInstance;
    Ref<FXProjectile> hitInstance;
    bool inFlight = true;
    bool shutdownInProgress = false;
    bool stopFlightProjectileOnHit = false;
    bool clearAnyPropsOnHit = false;
    bool runHitEvent = true;
    /// What the impact plays on.
    Ref<SceneObject> hitEntity;
    Ref<SceneObject> targetEntity;
    int targetID = 0;
    int secondaryTargetID = FXHitData::Primary;
};

DESCRIBE_ENUM(FXProjectileTest::ProjectileType, DISTANCE, TIME);
