/*
 * Builds one triangle buffer from all particles of a system and adds it to the view's draws. The
 * corners depend on the view's right and up axes, so `Collect` fills the buffer afresh on each
 * call that has something to draw.
 */
#include "engine/particles/particle_renderer.h"

#include "base/type.h"
#include "engine/particles/particle_system.h"

namespace engine {

void ParticleRenderer::Describe(base::Type<ParticleRenderer>& type)
{
    type.Base<Renderer>().Field("LengthScale", &ParticleRenderer::LengthScale);
}

void ParticleRenderer::OnCreated()
{
    // A material that was set before this is kept.
    if (!SharedMaterial())
        SetSharedMaterial(Material::Shared("Particle"));
}

Ref<ParticleSystem> ParticleRenderer::System()
{
    if (!_system)
        _system = GetComponent<ParticleSystem>();
    return _system;
}

void ParticleRenderer::Collect(const View& view, DrawList& draws)
{
    const Ref<ParticleSystem> system = System();
    if (!system || system->ParticleCount() == 0 || !SharedMaterial())
        return;

    const Ref<SceneObject> object = Object();
    // World particles need no matrix, but their sizes are still in the object's units, so its
    // scale is passed in both cases.
    const ParticleStage stage{system->InWorldSpace ? Mat4(1) : object->LocalToWorld(), object->WorldScale().y,
        view.Right, view.Up, object->Rotation(), LengthScale};
    const TextureRegion picture = system->PictureRegion();
    const std::array<Vec2, 4> uvs = CornersOf(picture.Uv);
    // Glow travels with the vertices, so it needs no material of its own.
    const Vec4 glow(system->Glow);

    _triangles.Clear();
    for (const Particle& particle : system->Particles()) {
        const std::array<Vec3, 4> corners = system->CornersOf(particle, stage);
        const Vec4 color = system->ColorOf(particle).ToVec4();
        const auto vertex
            = [&](size_t i) { return Vertex{.Position = corners[i], .Uv = uvs[i], .Color = color, .Extra = glow}; };
        _triangles.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
    }
    draws.emplace_back(MakeDraw(view, _triangles)).MainTexture = picture.Source;
}

}  // namespace engine
