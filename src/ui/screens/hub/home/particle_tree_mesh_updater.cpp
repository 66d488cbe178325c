/*
 * Keeps particles pinned to objects of the scene. OnStarted collects the locators and the particle
 * system, PopulateTree only leaves a request, and LateTick carries it out and then moves every
 * particle to the locator with the same index.
 */
#include "ui/screens/hub/home/particle_tree_mesh_updater.h"

#include "base/type.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

REGISTER_TYPE(ParticleTreeMeshUpdater);

void ParticleTreeMeshUpdater::OnStarted()
{
    gemLocators = Object()->SelfAndDescendants(engine::ActiveOnly).FindAll([](const Ref<SceneObject>& object) {
        return object->Name().find("GemLocator") != std::string::npos;
    });
    if (const Ref<SceneObject> emeralds = SceneObject::Find("fx_p_emeralds_full"))
        ps = emeralds->GetComponent<ParticleSystem>();
    if (ps) {
        ps->EmissionEnabled = true;
        // LateTick uses a particle's index to look up its locator, so the system may hold no more
        // particles than there are locators.
        ps->MaxParticles = NumLocators();
    }
}

void ParticleTreeMeshUpdater::PopulateTree(bool subscribed)
{
    requestPopulateTree = true;
    if (subscribed)
        MaxParticles = SubscriberEmeralds;
}

void ParticleTreeMeshUpdater::ClearParticles()
{
    if (ps)
        ps->Clear();
}

int ParticleTreeMeshUpdater::NumParticles() const
{
    return ps ? ps->ParticleCount() : 0;
}

void ParticleTreeMeshUpdater::LateTick()
{
    if (!ps)
        return;
    // Topped up, since every refresh of a ripe tree asks again.
    if (std::exchange(requestPopulateTree, false))
        ps->Emit(std::max(MaxParticles - NumParticles(), 0));

    List<engine::Particle>& m_Particles = ps->EditParticles();
    for (int i = 0; i < m_Particles.Count(); ++i)
        m_Particles[i].Position = gemLocators[i]->Position();
}
