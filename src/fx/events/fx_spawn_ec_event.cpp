/*
 * Loads another effect onto a target and plays it. SpawnTarget picks the target, and an empty id,
 * target or load result ends the event quietly.
 */
#include "fx/events/fx_spawn_ec_event.h"

#include "app/setup.h"
#include "base/type.h"
#include "fx/core/fx_manager.h"
#include "fx/core/fx_projectile.h"

void FXSpawnECEvent::Describe(base::Type<FXSpawnECEvent>& type)
{
    type.Base<FXEvent>()
        .Field("EC_ID", &FXSpawnECEvent::EC_ID)
        .Field("instanceId", &FXSpawnECEvent::instanceId)
        .Field("instanceTransform", &FXSpawnECEvent::instanceTransform);
}

void FXSpawnECEvent::StartEvent()
{
    const Ref<SceneObject> target = EC_ID.empty() ? nullptr : SpawnTarget();
    if (!target)
        return;
    instance = FXManager::Instance()->LoadFX(EC_ID, target, AssetStorage::TEMPORARY);
    if (!instance)
        return;
    // Just a named instance is registered, since the name is what a later stop refers to.
    if (const Ref<FXECTrack> track = parentTrack.As<FXECTrack>(); track && !instanceId.empty())
        track->RegisterFXInstance(*this);
    // Set before Play, so that the effect starts as a preview.
    if (!Setup::fromMenu)
        instance->EnablePreview(true);
    instance->Play();
}

Ref<SceneObject> FXSpawnECEvent::SpawnTarget() const
{
    const Ref<FXBase> effect = Effect();
    if (!effect)
        return nullptr;
    if (const Ref<Move> move = effect.As<Move>(); move && instanceTransform == EC_SOURCE::TARGET) {
        const Ptr<FXHitData> hit = move->CurrentProjectileHit();
        // With no hit left for a projectile, or outside fromMenu, there is no target and nothing
        // is spawned.
        return Setup::fromMenu && hit ? hit->target : nullptr;
    }
    // A projectile gives the object it carries in userData, not its targetEntity.
    return effect->IsExactly<FXProjectile>() ? effect.As<FXProjectile>()->userData : effect->targetEntity;
}
