/*
 * Carries one projectile from launch to removal. `Initialize` plans the path, starts the flight
 * effect and takes a first step of zero. After that `Refresh` drives the flight, `Arrive` lands
 * the hit and starts the impact, and `WindDown` waits for both effects before it destroys the
 * controller. `inFlight` and `shutdownInProgress` mark these phases, and neither goes back. The
 * controller and the flight effect move separately: `Fly` places the first by its share of the
 * time, and `Refresh` pushes the second along `direction`.
 */
#include "fx/core/fx_projectile_test.h"

#include "app/setup.h"
#include "base/type.h"
#include "engine/assets/instantiate.h"
#include "fx/core/fx_globals.h"
#include "fx/core/fx_manager.h"
#include "fx/tracks/fx_prop_track.h"

REGISTER_TYPE(FXProjectileTest);

namespace {

/// Empty when the template is no projectile.
Ref<FXProjectile> CreateEffect(const Ref<SceneObject>& prefab, Vec3 position, Quat rotation)
{
    const Ref<FXProjectile> original = prefab->GetComponent<FXProjectile>();
    if (!original)
        return nullptr;
    const Ref<FXProjectile> effect = Instantiate(original, position, rotation);
    effect->Object()->SetName(prefab->Name());
    effect->SerializeIn(prefab->Name());
    effect->InitializeAssets(0);
    return effect;
}

Ref<SceneObject> CreateAt(std::string name, Vec3 position, Quat rotation)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->SetLocalPose(position, rotation, Vec3(1));
    return object;
}

}  // namespace

void FXProjectileTest::Initialize(const ProjectileInfo& info)
{
    stopFlightProjectileOnHit = info.stopOnHit;
    clearAnyPropsOnHit = info.clearPropsOnHit;
    runHitEvent = info.executehitEvent;
    targetID = info.hitData->HitID;
    secondaryTargetID = info.secondaryTargetIndex;
    targetEntity = secondaryTargetID == FXHitData::Primary ? info.hitData->target
                                                           : info.hitData->secondaryTargetList[secondaryTargetID];
    hitEntity = SceneObject::Create("hit_" + targetEntity->Name());

    // The plan comes first, because the flight effect takes its start, rotation and length from
    // it.
    PlanFlight(info);
    StartFlightEffect(info.listener);
    // A flight that failed to start is not announced, since it never reaches `Arrive` to announce
    // its end.
    if (const Ref<Move> move = srcFX.As<Move>(); move && isReady)
        move->ProjectileCreated();
    // A flight that takes no time lands within this call, so `ProjectileCreated` has to come
    // before it.
    Refresh(0);
}

void FXProjectileTest::Refresh(float dt)
{
    if (!isReady)
        return;
    if (projectileType == ProjectileType::DISTANCE && (inFlight || !stopFlightProjectileOnHit))
        flightInstance->Object()->SetPosition(flightInstance->Object()->Position() + direction * dt);

    if (shutdownInProgress) {
        if (WindDown(dt))
            return;
    } else {
        if (inFlight) {
            Fly();
        } else if (hitInstance) {
            hitInstance->UpdateState(dt);
            // Shutdown begins only through an existing impact, which is why `WindDown` can use
            // `hitInstance` unchecked.
            shutdownInProgress = hitInstance->HasFinished();
        }
        flightInstance->UpdateState(dt);
    }
    // The time grows after the check in `Fly`. With a flight of 2 seconds and steps of 0.5, the
    // steps see 0, 0.5, 1, 1.5 and 2, and the fifth one lands.
    currentTime += dt;
}

void FXProjectileTest::Tick()
{
    if (FXGlobals::InGameProper())
        Refresh(engine::Time::Delta());
}

void FXProjectileTest::OnDestroyed()
{
    if (!Setup::fromMenu)
        return;
    if (flightInstance)
        Destroy(flightInstance->Object());
    if (hitInstance)
        Destroy(hitInstance->Object());
    Destroy(hitEntity);
}

void FXProjectileTest::PlanFlight(const ProjectileInfo& info)
{
    projectileType = info.pType;
    srcPos = info.src;
    targetPos = info.target;
    // Read once, so the impact plays where this object was at launch, even if it moves during the
    // flight.
    impactPos = info.impact->Position();
    speed = info.speed;
    Object()->SetRotation(
        info.useImpactOrientation ? info.impact->Rotation() : engine::LookRotation(targetPos - srcPos));

    // With nowhere to go, or no speed to get there, it arrives at once.
    totalTime = speed > 0 ? engine::Distance(srcPos, targetPos) / speed : 0;
    // 10 units at speed 5 take 2 seconds, which gives a `direction` of length 5. This must precede
    // the change of `totalTime` below, which has nothing to do with speed.
    direction = totalTime > 0 ? (targetPos - srcPos) / totalTime : Vec3(0);
    if (projectileType == ProjectileType::TIME)
        totalTime = info.timeBasedTotalTime;
}

void FXProjectileTest::StartFlightEffect(const Ref<SceneObject>& listener)
{
    // With a `direction` of zero the effect would never leave the start, so it begins at the
    // target.
    const Vec3 start = projectileType == ProjectileType::DISTANCE && totalTime == 0 ? targetPos : srcPos;
    const Quat rotation = Object()->Rotation();
    // Without a template, a bare effect stands in, so that the flight is still timed and the hit
    // still lands.
    flightInstance = flightPrefab ? CreateEffect(flightPrefab, start, rotation)
                                  : CreateAt("Flight", start, rotation)->AddComponent<FXProjectile>();
    if (!flightInstance)
        return;

    if (listener)
        flightInstance->RegisterListener(listener);
    currentTime = 0;
    flightInstance->SetTarget(flightInstance->Object(), nullptr);
    flightInstance->projectileLength = totalTime;
    flightInstance->SetFXState(FXBase::FXState::PLAYING);
    isReady = true;
}

void FXProjectileTest::Fly()
{
    if (projectileType == ProjectileType::DISTANCE)
        Object()->SetPosition(totalTime > 0 ? engine::Lerp(srcPos, targetPos, currentTime / totalTime) : targetPos);
    if (currentTime >= totalTime)
        Arrive();
}

void FXProjectileTest::Arrive()
{
    if (clearAnyPropsOnHit)
        flightInstance->ClearInstances<FXPropTrack>();
    flightInstance->Stop();
    inFlight = false;

    // The move is held through both calls, and hears of the hit before it hears that the
    // projectile is gone.
    if (const Ptr<Move> move = srcFX.As<Move>().Lock()) {
        if (runHitEvent) {
            const Ptr<FXHitData> hit = New<FXHitData>();
            hit->target = targetEntity;
            hit->HitID = targetID;
            hit->SecondaryID = secondaryTargetID;
            move->FireHitEvent(hit, 0);
        }
        move->ProjectileDestroyed();
    }
    if (hitPrefab)
        StartImpactEffect();
}

void FXProjectileTest::StartImpactEffect()
{
    const Quat rotation = flightInstance->Object()->LocalRotation();
    hitEntity->SetLocalPose(impactPos, rotation, Vec3(1));
    hitInstance = CreateEffect(hitPrefab, impactPos, rotation);
    if (!hitInstance)
        return;
    hitInstance->SetTarget(hitEntity, targetEntity);
    hitInstance->SetFXState(FXBase::FXState::PLAYING);
    FXManager::Instance()->RegisterHitEntity(hitInstance->Object());
}

bool FXProjectileTest::WindDown(float dt)
{
    hitInstance->UpdateState(dt);
    flightInstance->UpdateState(dt);
    if (!hitInstance->HasFinished() || !flightInstance->HasFinished())
        return false;
    FXManager::Instance()->UnRegisterHitEntity(hitInstance->Object());
    Destroy(Object());
    return true;
}
