/*
 * Finds a particle template by name, plays a copy of it and cleans the copy up. SpawnParticle
 * checks the template before copying, and each copy gets its own RemoveWhenSpent routine, so
 * several can run side by side.
 */
#include "fx/util/particle_library.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/assets/instantiate.h"
#include "engine/particles/particle_system.h"

void ParticleLibrary::Describe(base::Type<ParticleLibrary>& type)
{
    type.Base<Component>()
        .Field("ParticleList", &ParticleLibrary::ParticleList)
        .Method("SpawnParticle", &ParticleLibrary::SpawnParticle);
}

Ref<SceneObject> ParticleLibrary::GetParticle(std::string_view id) const
{
    // Empty entries are skipped, and names must match exactly.
    return ParticleList.Find([id](const Ref<SceneObject>& particle) { return particle && particle->Name() == id; });
}

void ParticleLibrary::SpawnParticle(std::string id)
{
    const Ref<SceneObject> particle = GetParticle(id);
    if (!particle)
        return base::LogWarning("No particle " + id + " in the library of " + Object()->Name());
    const Ref<ParticleSystem> system = particle->GetComponent<ParticleSystem>();
    // A copy that loops would never be removed.
    if (!system || system->Loop)
        return base::LogWarning("The particle " + id + " of " + Object()->Name() + " does not end by itself");

    const Ref<SceneObject> copy = engine::Instantiate(particle, Object());
    // The copy is switched on here, so a template may be kept inactive.
    copy->SetActive(true);
    copy->GetComponent<ParticleSystem>()->Play();
    StartRoutine(RemoveWhenSpent(copy));
}

Routine ParticleLibrary::RemoveWhenSpent(Ref<SceneObject> copy)
{
    // The first check waits a frame, so the system is not judged in the same frame in which Play
    // was called.
    co_await NextFrame();
    co_await While([copy] {
        // The copy may be destroyed elsewhere during the wait. A missing copy or system ends the
        // wait instead of being asked for life.
        const Ref<ParticleSystem> system = copy ? copy->GetComponent<ParticleSystem>() : nullptr;
        return system && system->HasLifeLeft();
    });
    Destroy(copy);
}
