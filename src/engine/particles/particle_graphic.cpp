/*
 * Turns the live particles of a system into canvas quads. `LateTick` invalidates the quads each
 * time it runs, since particles move, and `Build` then makes them anew from the system's current
 * state.
 */
#include "engine/particles/particle_graphic.h"

#include "base/type.h"
#include "engine/particles/particle_system.h"

namespace engine {

REGISTER_TYPE(ParticleGraphic);

Ref<ParticleSystem> ParticleGraphic::System()
{
    if (!_system)
        _system = GetComponent<ParticleSystem>();
    return _system;
}

void ParticleGraphic::LateTick()
{
    // A canvas knows no shades between covering and adding light.
    const Ref<ParticleSystem> system = System();
    Additive = system && system->Glow >= 1;
    InvalidateQuads();
}

void ParticleGraphic::Build(std::vector<Quad>& quads, float)
{
    const Ref<ParticleSystem> system = System();
    if (!system || system->ParticleCount() == 0)
        return;

    // Quads are in the object's own space, so world particles are brought back into it; the others
    // are there already.
    const ParticleStage stage{system->InWorldSpace ? Object()->WorldToLocal() : Mat4(1)};
    Quad quad = Quad::Of({}, system->PictureRegion());
    for (const Particle& particle : system->Particles()) {
        std::ranges::copy(system->CornersOf(particle, stage), quad.Corners.begin());
        quad.TopColor = quad.BottomColor = system->ColorOf(particle);
        quads.push_back(quad);
    }
}

}  // namespace engine
