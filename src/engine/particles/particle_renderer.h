#pragma once

#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem;

/// Draws the particles of its object's system in the scene, with one draw call.
class ParticleRenderer : public Renderer {
public:
    static void Describe(base::Type<ParticleRenderer>& type);

    /// The length, in widths, of a particle that faces along its flight. A negative one reaches ahead.
    float LengthScale = 1;

protected:
    void OnCreated() override;
    void Collect(const View& view, DrawList& draws) override;

private:
    /// The system on the same object, kept once found, since every frame draws it.
    Ref<ParticleSystem> System();

    TriangleBuffer _triangles;
    Ref<ParticleSystem> _system;
};

}  // namespace engine
