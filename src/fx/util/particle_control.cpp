/*
 * Plays a group of particle systems and switches their object off after a computed time. Init must
 * come before Activate, since it collects the systems and works out the lifetime that Activate
 * uses for its timer.
 */
#include "fx/util/particle_control.h"

#include "base/type.h"

void ParticleControl::Describe(base::Type<ParticleControl>& type)
{
    type.Base<Component>()
        .Method("Init", &ParticleControl::Init)
        .Method("Activate", &ParticleControl::Activate)
        .Method("Deactivate", &ParticleControl::Deactivate);
}

void ParticleControl::Init()
{
    _systems = GetComponentsInChildren<ParticleSystem>();
    if (const Ref<ParticleSystem> own = GetComponent<ParticleSystem>(); own && own->Loop) {
        // Endless is negative, so Activate sets no timer and the effect runs until Deactivate is
        // called. Only the system on this object is asked whether it loops.
        _lifetime = Endless;
        return;
    }
    // The slowest system decides. With a duration of 2 and a longest particle life of 3 it needs 5
    // seconds, and another that needs 4.5 does not shorten that.
    for (const Ref<ParticleSystem>& system : _systems)
        _lifetime = std::max(_lifetime, system->Duration + system->Lifetime.Max);
}

void ParticleControl::Activate()
{
    _active = true;
    Object()->SetActive(true);
    for (const Ref<ParticleSystem>& system : _systems) {
        if (system)
            system->Play();
    }
    if (_lifetime > 0)
        CallAfter(_lifetime, [this] { Deactivate(); });
}

void ParticleControl::Deactivate()
{
    _active = false;
    for (const Ref<ParticleSystem>& system : _systems) {
        if (system)
            system->Clear();
    }
    Object()->SetActive(false);
    StopAllRoutines();
}
