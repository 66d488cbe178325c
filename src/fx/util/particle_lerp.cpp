/*
 * Moves live particles towards a point by rewriting their positions each frame. LerpTo records
 * where they are and starts Pull, which goes on until the system is gone or has no particles left,
 * not until targetTime is reached.
 */
#include "fx/util/particle_lerp.h"

#include "base/type.h"

void ParticleLerp::Describe(base::Type<ParticleLerp>& type)
{
    type.Base<Component>()
        .Field("targetTime", &ParticleLerp::targetTime)
        .Field("target", &ParticleLerp::target)
        .Method("LerpTo", &ParticleLerp::PullToTarget);
}

void ParticleLerp::LerpTo(Vec3 position, std::function<void()> callback)
{
    ps = GetComponent<ParticleSystem>();
    target = position;
    m_SourcePosition = ps->Particles().Map([](const engine::Particle& particle) { return particle.Position; });
    StartRoutine(Pull(std::move(callback)));
}

Routine ParticleLerp::Pull(std::function<void()> callback)
{
    while (ps && ps->ParticleCount() > 0) {
        List<engine::Particle>& particles = ps->EditParticles();
        // Particles born since the pull began have no recorded position. With 3 recorded and 5
        // alive, the list grows to 5 so that every index below is valid.
        m_SourcePosition.resize(std::max(m_SourcePosition.size(), particles.size()));
        // With a targetTime of 2 and 0.5 seconds gone, progress is 0.25. A targetTime of 0 or less
        // gives 1 at once and avoids dividing by zero.
        const float progress = targetTime > 0 ? currentTime / targetTime : 1;
        for (int index = 0; index < particles.Count(); ++index)
            particles[index].Position = engine::Lerp(m_SourcePosition[index], target, progress);
        currentTime += engine::Time::Delta();
        co_await NextFrame();
    }
    co_await NextFrame();
    if (callback)
        callback();
}
