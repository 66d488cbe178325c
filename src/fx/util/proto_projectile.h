#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

/// A projectile that needs no timeline: it flies straight for a set time, bursts, and removes itself.
class ProtoProjectile : public Component {
public:
    static void Describe(base::Type<ProtoProjectile>& type);

    /// Only the first call counts.
    void Init(Vec3 start, Vec3 end, float time, Delegate<> onArrival = {});

    /// Children that show at the start, on the way and on arrival.
    Ref<SceneObject> StartFX;
    Ref<SceneObject> IdleFX;
    Ref<SceneObject> DeathFX;
    /// The seconds that it stays after arriving.
    float DeathTime = 0;
    Event<> onComplete;

protected:
    void Tick() override;

private:
    void Die();

    Vec3 _start;
    Vec3 _end;
    float _lifetime = 0;
    float _timer = 0;
    bool _initialized = false;
    bool _dead = false;
};
