#pragma once

#include "engine/particles/particle_system.h"

/// Pulls the live particles of its object's system to a point.
class ParticleLerp : public Component {
public:
    static void Describe(base::Type<ParticleLerp>& type);

    /// The point is in the particles' space. Calls back once none is left.
    /// The time is never reset, so a second pull starts as far along as the first one got.
    void LerpTo(Vec3 position, std::function<void()> callback = {});
    /// For templates, which give the point as `target` and have no callback.
    void PullToTarget() { LerpTo(target); }

    float targetTime = 1;
    Vec3 target;

private:
    Routine Pull(std::function<void()> callback);

    Ref<ParticleSystem> ps;
    /// Where the particle in each place of the system was when the pull began.
    List<Vec3> m_SourcePosition;
    float currentTime = 0;
};
