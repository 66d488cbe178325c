/*
 * Launches one projectile at each target that the spawn mode selects from the move's hits.
 * StartEvent picks the hits, LaunchAt resolves a hit to its primary target or its secondary ones,
 * and ProcessProjectile works out start, aim and impact and hands them to a new FXProjectileTest.
 * A target that lacks an object needed for aim or impact gets no projectile, while a missing
 * source falls back to the track's parent object. The move's projectile index is advanced only
 * after the launches, because they use the current hit.
 */
#include "fx/events/fx_spawn_projectile_event.h"

#include "app/setup.h"
#include "base/type.h"
#include "core/utils.h"
#include "fx/core/fx_globals.h"
#include "fx/core/move.h"

namespace {

// Gives the figure itself when nothing in it has that name, and null only for a null figure.
Ref<SceneObject> BoneOrSelf(std::string_view name, const Ref<SceneObject>& figure)
{
    const Ref<SceneObject> bone = figure ? Utils::FindSceneObject(name, figure) : nullptr;
    return bone ? bone : figure;
}

}  // namespace

void FXSpawnProjectileEvent::Describe(base::Type<FXSpawnProjectileEvent>& type)
{
    type.Base<FXEvent>()
        .Field("Speed", &FXSpawnProjectileEvent::Speed)
        .Field("TargetArea", &FXSpawnProjectileEvent::TargetArea)
        .Field("advanceProjectileCounter", &FXSpawnProjectileEvent::advanceProjectileCounter)
        .Field("projectileType", &FXSpawnProjectileEvent::projectileType)
        .Field("timeBasedTotalTime", &FXSpawnProjectileEvent::timeBasedTotalTime)
        .Field("impactBone", &FXSpawnProjectileEvent::impactBone)
        .Field("StopOnHit", &FXSpawnProjectileEvent::StopOnHit)
        .Field("ClearPropOnHit", &FXSpawnProjectileEvent::ClearPropOnHit)
        .Field("RunHitEvent", &FXSpawnProjectileEvent::RunHitEvent)
        .Field("UseImpactRotation", &FXSpawnProjectileEvent::UseImpactRotation)
        .Field("TargetOffset", &FXSpawnProjectileEvent::TargetOffset)
        .Field("currentSpawnMode", &FXSpawnProjectileEvent::currentSpawnMode)
        .Field("projectileSource", &FXSpawnProjectileEvent::projectileSource);
}

void FXSpawnProjectileEvent::StartEvent()
{
    const Ref<Move> move = Effect().As<Move>();
    if (!move || !parentTrack.Is<FXProjectileTrack>())
        return;

    List<Ptr<FXHitData>> hits;
    // With fromMenu off the list stays empty, so nothing is launched and at most the index moves
    // on.
    if (Setup::fromMenu && currentSpawnMode == ProjectileSpawnMode::ALL) {
        hits = move->targetList;
    } else if (Setup::fromMenu) {
        // This leaves before the index is advanced, so without a current hit
        // advanceProjectileCounter has no effect.
        if (!move->CurrentProjectileHit())
            return;
        hits = {move->CurrentProjectileHit()};
    }

    parentTrack->RefreshBoneId(move->targetEntity, parentTrack->transformInfo->attachmentBone);
    for (const Ptr<FXHitData>& hit : hits)
        LaunchAt(hit);
    // One step for the whole event, however many projectiles ALL or SECONDARY launched. With the
    // flag off, a later event can throw at the same hit again.
    if (advanceProjectileCounter)
        move->AdvanceProjectileIndex();
}

// The hit must not be null, and for a secondary target the index must lie within the hit's list.
void FXSpawnProjectileEvent::ProcessProjectile(const Ptr<FXHitData>& hit, bool secondary, int index)
{
    const Ref<SceneObject> victim = secondary ? hit->secondaryTargetList[index] : hit->target;
    // Aiming at the bone has no fallback. A victim without a "target" object leaves the aim empty
    // and is skipped, even where ImpactObject could have used the victim itself.
    const Ref<SceneObject> aim = victim && AimsAtBone() ? Utils::FindSceneObject("target", victim) : victim;
    const Ref<SceneObject> impact = aim ? ImpactObject(victim, aim) : nullptr;
    if (!impact)
        return;

    const Ref<FXProjectileTrack> track = parentTrack.As<FXProjectileTrack>();
    const Ref<FXProjectileTest> projectile = SceneObject::Create("Projectile")->AddComponent<FXProjectileTest>();
    projectile->flightPrefab = track->flightProjectile;
    projectile->hitPrefab = track->hitProjectile;
    projectile->srcFX = Effect();
    // The start is worked out from the hit's primary target even for a secondary victim, so the
    // projectiles of one hit leave from the same point and differ in aim and impact.
    projectile->Initialize({
        .src = SourcePoint(hit->target),
        .target = AimPoint(aim),
        .impact = impact,
        .hitData = hit,
        .secondaryTargetIndex = index,
        .pType = projectileType,
        .timeBasedTotalTime = timeBasedTotalTime,
        .stopOnHit = StopOnHit,
        .clearPropsOnHit = ClearPropOnHit,
        .executehitEvent = RunHitEvent,
        .speed = Speed,
        .listener = nullptr,
        .useImpactOrientation = UseImpactRotation,
    });
}

void FXSpawnProjectileEvent::LaunchAt(const Ptr<FXHitData>& hit)
{
    if (currentSpawnMode != ProjectileSpawnMode::SECONDARY)
        return ProcessProjectile(hit, false, FXHitData::Primary);
    // With three secondary targets this launches for indices 0, 1 and 2 and nothing at the primary
    // one. An empty list launches nothing.
    for (int index = 0; index < hit->secondaryTargetList.Count(); ++index)
        ProcessProjectile(hit, true, index);
}

Vec3 FXSpawnProjectileEvent::AimPoint(const Ref<SceneObject>& aim) const
{
    Vec3 point = aim->Position();
    // What starts at the thrower's feet runs along the ground.
    if (!AimsAtBone() && parentTrack->transformInfo->attachmentBone == "Object_Root")
        point.y = std::min(point.y, 0.0f);
    // Subtracts the offset after the aim's rotation and scale have been applied to it. For an
    // unlowered point (4, 1, 0) on an unrotated, unscaled object and an offset of (0, 0.5, 0),
    // this is (8, 2, 0) - (4, 1.5, 0) = (4, 0.5, 0).
    return 2.0f * point - aim->TransformPoint(TargetOffset);
}

Ref<SceneObject> FXSpawnProjectileEvent::ImpactObject(const Ref<SceneObject>& victim, const Ref<SceneObject>& aim) const
{
    switch (impactBone) {
    // Unlike TARGET, this does not fall back to the victim, so a victim without "fx_Root" gets no
    // projectile.
    case ImpactBone::FX_ROOT:
        return Utils::FindSceneObject("fx_Root", victim);
    case ImpactBone::TARGET:
        return BoneOrSelf("target", victim);
    default:
        return aim;
    }
}

Ref<SceneObject> FXSpawnProjectileEvent::SourceObject(const Ref<SceneObject>& primaryTarget) const
{
    switch (projectileSource) {
    case ProjectileSource::PLAYER:
        return parentTrack->transformInfo->parentObject;
    case ProjectileSource::ENEMY_CENTER_GROUND:
        return FXGlobals::FindLocator("enemy_center_ground");
    case ProjectileSource::ENEMY_CENTER_AIR:
        return FXGlobals::FindLocator("enemy_center_air");
    case ProjectileSource::FRIENDLY_CENTER_GROUND:
        return FXGlobals::FindLocator("friendly_center_ground");
    case ProjectileSource::FRIENDLY_CENTER_AIR:
        return FXGlobals::FindLocator("friendly_center_air");
    case ProjectileSource::ENEMY_TARGETBONE:
        return BoneOrSelf("target", primaryTarget);
    case ProjectileSource::ENEMY_FX_ROOT:
        return BoneOrSelf("fx_Root", primaryTarget);
    // ENEMY_IMPACT ends up here and uses the target object itself, not one of its bones.
    default:
        return primaryTarget;
    }
}

// The track's position is taken in the space of the chosen source, so it turns and scales with
// that object. Without a parent object the result is a default Vec3, even when a locator is asked
// for.
Vec3 FXSpawnProjectileEvent::SourcePoint(const Ref<SceneObject>& primaryTarget) const
{
    const FXTransformInfo& placement = *parentTrack->transformInfo;
    if (!placement.parentObject)
        return {};
    // The hit must land even in an arena that lacks the locator.
    const Ref<SceneObject> source = SourceObject(primaryTarget);
    return (source ? source : placement.parentObject)->TransformPoint(placement.position);
}
