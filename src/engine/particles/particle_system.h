#pragma once

#include "engine/animation/animated.h"
#include "engine/particles/particle_recipe.h"

namespace engine {

/// Emits and moves particles, with or without a window. The format is in docs/motion.md.
/// It gives its object a `ParticleRenderer`, unless a `ParticleGraphic` draws it on a canvas.
/// `Play`, `Stop`, `Clear` and `Simulate` also reach the systems on the active objects below this one.
class ParticleSystem : public Animated, public ParticleRecipe {
public:
    static void Describe(base::Type<ParticleSystem>& type);

    /// Starts again unless it is still emitting; the particles that live stay.
    void Play();
    /// Ends the emission, and lets the particles live out their time.
    void Stop();
    void Clear();
    /// Starts afresh, runs for that long, and then stands still until `Play`.
    void Simulate(float seconds);
    /// Adds particles at once, as far as there is room.
    void Emit(int count);

    /// From `Play` until it is stopped or its last particle has died.
    bool IsPlaying() const;
    /// Whether this system or one below it has particles or will emit some.
    bool HasLifeLeft() const;
    int ParticleCount() const { return _particles.Count(); }
    /// Oldest first.
    const List<Particle>& Particles() const { return _particles; }
    List<Particle>& EditParticles() { return _particles; }

    /// Seconds of one pass of emission.
    float Duration = 1;
    float Delay = 0;
    bool Loop = false;
    /// A loop begins as if it had been running for a particle's life.
    bool Prewarm = false;
    /// Plays whenever it is enabled.
    bool AutoPlay = true;
    bool EmissionEnabled = true;
    /// Particles a second, at the start of each pass, and for each unit that the object travels.
    float Rate = 0;
    int Burst = 0;
    float RatePerUnit = 0;
    int MaxParticles = 200;
    /// Particles stay behind when the object moves.
    bool InWorldSpace = false;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds) override;

private:
    enum class State { Stopped, Emitting, DyingOut };

    List<Ref<ParticleSystem>> Family() const;
    void Begin();
    void RunFor(float seconds);
    void Step(float seconds);
    void MoveParticles(float seconds);
    void EmitWhatIsDue(float seconds);
    /// The particles are spread along the way from `from`, so that a fast object leaves an even trail.
    void EmitAlong(Vec3 from, int count);

    List<Particle> _particles;
    State _state = State::Stopped;
    bool _paused = false;
    /// Since the delay ended.
    float _time = 0;
    int _burstsDone = 0;
    float _owed = 0;
    std::optional<Vec3> _lastPosition;
};

}  // namespace engine

using engine::ParticleSystem;
