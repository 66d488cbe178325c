/*
 * Flies an object from one point to another and ends it there. Nothing moves until Init has stored
 * the path and shown the start and idle effects. Tick then places the object by elapsed time, and
 * on arrival calls Die once and raises onComplete.
 */
#include "fx/util/proto_projectile.h"

#include "base/type.h"
#include "engine/particles/particle_system.h"

void ProtoProjectile::Describe(base::Type<ProtoProjectile>& type)
{
    type.Base<Component>()
        .Field("StartFX", &ProtoProjectile::StartFX)
        .Field("IdleFX", &ProtoProjectile::IdleFX)
        .Field("DeathFX", &ProtoProjectile::DeathFX)
        .Field("DeathTime", &ProtoProjectile::DeathTime);
}

void ProtoProjectile::Init(Vec3 start, Vec3 end, float time, Delegate<> onArrival)
{
    if (std::exchange(_initialized, true))
        return;
    _start = start;
    _end = end;
    _lifetime = time;
    if (onArrival)
        onComplete.Add(std::move(onArrival));
    StartFX->SetActive(true);
    IdleFX->SetActive(true);
}

void ProtoProjectile::Tick()
{
    if (!_initialized)
        return;
    // A flight time of 0 or less counts as arrived on the first tick, which also keeps the
    // division below from dividing by zero.
    const bool arrived = _timer > _lifetime || _lifetime <= 0;
    // With a time of 2 and a timer of 0.5 the object is a quarter of the way along. After arrival
    // it is held at the end point until it is destroyed.
    Object()->SetPosition(arrived ? _end : engine::Lerp(_start, _end, _timer / _lifetime));
    // Tick goes on during DeathTime, so _dead keeps the burst and the event from repeating.
    if (arrived && !std::exchange(_dead, true)) {
        Die();
        onComplete();
    }
    _timer += engine::Time::Delta();
}

void ProtoProjectile::Die()
{
    for (const Ref<SceneObject>& effect : {IdleFX, StartFX}) {
        // The effects are stopped but their objects stay active; they go when the projectile
        // itself is destroyed.
        for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>())
            system->Stop();
    }
    DeathFX->SetActive(true);
    CallAfter(DeathTime, [this] { Destroy(Object()); });
}
