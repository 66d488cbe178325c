#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class ParticleSystem;

/// Draws the particles of its object's system on a canvas, where they sort, fade and are masked like any graphic.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { TakesHits = false; }

protected:
    void LateTick() override;
    void Build(std::vector<Quad>& quads, float pixelsPerUnit) override;

private:
    /// The system on the same object, kept once found, since every frame draws it.
    Ref<ParticleSystem> System();

    Ref<ParticleSystem> _system;
};

}  // namespace engine
