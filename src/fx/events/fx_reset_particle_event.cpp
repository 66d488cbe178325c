/*
 * Clears the instance's particles, ends their emission, or both, as the two flags ask.
 */
#include "fx/events/fx_reset_particle_event.h"

#include "base/type.h"
#include "engine/particles/particle_system.h"

void FXResetParticleEvent::Describe(base::Type<FXResetParticleEvent>& type)
{
    type.Base<FXEvent>()
        .Field("stopParticle", &FXResetParticleEvent::stopParticle)
        .Field("clearParticle", &FXResetParticleEvent::clearParticle);
}

void FXResetParticleEvent::StartEvent()
{
    const Ref<ParticleSystem> root = InstanceComponent<ParticleSystem>();
    if (!root)
        return;
    if (clearParticle)
        root->Clear();
    if (!stopParticle)
        return;
    // Emission is switched off system by system, so particles already alive are not removed by
    // this step. FXSpawnParticleEvent switches it on again for its own system.
    for (const Ref<ParticleSystem>& system : root->GetComponentsInChildren<ParticleSystem>())
        system->EmissionEnabled = false;
}
