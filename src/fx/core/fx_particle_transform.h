#pragma once

#include "engine/particles/particle_renderer.h"
#include "fx/core/fx_transform.h"

/// The transform of a particle track's instance, which can also stretch the particles into a beam.
class FXParticleTransform : public FXTransform {
protected:
    void TransformUpdate() override;

private:
    Ref<engine::ParticleRenderer> pr;
};
