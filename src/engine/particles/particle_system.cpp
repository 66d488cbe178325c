/*
 * Runs particles through time: it emits them, moves them and drops them when their life is over.
 * `Begin` resets the clock, and `Advance` then steps the system, moving the old particles before
 * emitting new ones. A system goes from emitting to dying out when its duration ends, or to
 * stopped by a call; living particles move on in all states until a pause. Play, stop, clear and
 * simulate act on the systems of the children too, while `Emit` acts on this one alone.
 */
#include "engine/particles/particle_system.h"

#include "base/type.h"
#include "engine/particles/particle_graphic.h"
#include "engine/particles/particle_renderer.h"

namespace engine {

namespace {

constexpr float LongestStep = 0.1f;

/// A smooth, closed path of its own for each phase.
Vec3 WanderDirection(const Particle& particle)
{
    const float turn = particle.Phase * 2 * Pi;
    const float time = particle.Age * (1.5f + particle.Phase);
    return {std::sin(time + turn), 0.6f * std::sin(1.3f * time + 3 * turn), std::cos(0.8f * time + 5 * turn)};
}

}  // namespace

void ParticleSystem::Describe(base::Type<ParticleSystem>& type)
{
    type.Base<Component>()
        .Base<ParticleRecipe>()
        .Field("duration", &ParticleSystem::Duration)
        .Field("delay", &ParticleSystem::Delay)
        .Field("loop", &ParticleSystem::Loop)
        .Field("prewarm", &ParticleSystem::Prewarm)
        .Field("autoPlay", &ParticleSystem::AutoPlay)
        .Field("emitting", &ParticleSystem::EmissionEnabled)
        .Field("rate", &ParticleSystem::Rate)
        .Field("burst", &ParticleSystem::Burst)
        .Field("ratePerUnit", &ParticleSystem::RatePerUnit)
        .Field("max", &ParticleSystem::MaxParticles)
        .Field("world", &ParticleSystem::InWorldSpace)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play()
{
    // A paused system resumes and an emitting one is not restarted. One that is dying out begins
    // again and keeps its living particles.
    for (const Ref<ParticleSystem>& system : Family()) {
        system->_paused = false;
        if (system->_state != State::Emitting)
            system->Begin();
    }
}

void ParticleSystem::Stop()
{
    for (const Ref<ParticleSystem>& system : Family()) {
        system->_paused = false;
        system->_state = State::Stopped;
    }
}

void ParticleSystem::Clear()
{
    for (const Ref<ParticleSystem>& system : Family())
        system->_particles.Clear();
}

void ParticleSystem::Simulate(float seconds)
{
    for (const Ref<ParticleSystem>& system : Family()) {
        system->_particles.Clear();
        system->Begin();
        system->RunFor(seconds);
        // The result stands still until `Play` or `Stop` lifts the pause.
        system->_paused = true;
    }
}

void ParticleSystem::Emit(int count)
{
    EmitAlong(Object()->Position(), count);
}

bool ParticleSystem::IsPlaying() const
{
    // A stopped system does not count as playing even while its last particles fly; `HasLifeLeft`
    // covers those.
    const bool busy = _state == State::Emitting || (_state == State::DyingOut && !_particles.IsEmpty());
    return busy && !_paused && IsActiveAndEnabled();
}

bool ParticleSystem::HasLifeLeft() const
{
    return Family().Any(
        [](const Ref<ParticleSystem>& system) { return system->IsPlaying() || system->ParticleCount(); });
}

void ParticleSystem::OnCreated()
{
    // A graphic already draws the particles on a canvas; a renderer as well would draw them twice.
    if (!GetComponent<ParticleGraphic>())
        GetOrAddComponent<ParticleRenderer>();
}

void ParticleSystem::OnEnabled()
{
    Animated::OnEnabled();
    if (AutoPlay && _state != State::Emitting)
        Begin();
}

void ParticleSystem::OnDisabled()
{
    Animated::OnDisabled();
    _state = State::Stopped;
    _paused = false;
    _particles.Clear();
}

// `_lastPosition` is empty from `Begin` until the first emitting step, so the prewarm happens once
// for each start. It lasts as long as the longest life, to fill the system with particles of
// different ages.
void ParticleSystem::Advance(float seconds)
{
    if (_paused)
        return;
    // Not in `Begin`, because an object is often put in its place only after it was enabled.
    if (_state == State::Emitting && Loop && Prewarm && !_lastPosition)
        RunFor(Lifetime.Max);
    Step(seconds);
}

List<Ref<ParticleSystem>> ParticleSystem::Family() const
{
    return GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Begin()
{
    _state = State::Emitting;
    _time = -Delay;
    _burstsDone = 0;
    _owed = 0;
    _lastPosition.reset();
}

void ParticleSystem::RunFor(float seconds)
{
    // 0.25 seconds become three steps of about 0.083. Zero seconds give no step, and so no
    // division by zero.
    const int steps = base::CeilToInt(seconds / LongestStep);
    for (int i = 0; i < steps; ++i)
        Step(seconds / static_cast<float>(steps));
}

void ParticleSystem::Step(float seconds)
{
    // Moving comes first, so that newborn particles do not age in the step that bears them.
    if (!_particles.IsEmpty())
        MoveParticles(seconds);
    if (_state == State::Emitting)
        EmitWhatIsDue(seconds);
}

void ParticleSystem::MoveParticles(float seconds)
{
    const Ref<SceneObject> object = Object();
    const float scale = InWorldSpace ? object->WorldScale().y : 1;
    const Vec3 down = InWorldSpace ? -Axis::Up : object->InverseTransformDirection(-Axis::Up);
    const Vec3 fall = down * Gravity * scale * seconds;
    // The exponential makes the loss independent of the step: with a drag of 1, a second keeps
    // about 0.37 of the speed, in one step or in ten.
    const float keptSpeed = std::exp(-Drag * seconds);
    const Vec3 center = InWorldSpace ? object->Position() : Vec3();
    const Quat swirl = AngleAxis(Swirl * seconds, InWorldSpace ? object->Up() : Axis::Up);

    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Velocity = (particle.Velocity + fall) * keptSpeed;
        particle.Position += particle.Velocity * seconds;
        if (Wander != 0)
            particle.Position += WanderDirection(particle) * (Wander * scale * seconds);
        if (Swirl != 0) {
            particle.Position = center + swirl * (particle.Position - center);
            particle.Velocity = swirl * particle.Velocity;
        }
    }
    // What remains is younger than its lifetime, so its progress stays below 1.
    _particles.RemoveAll([](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitWhatIsDue(float seconds)
{
    const Vec3 position = Object()->Position();
    const Vec3 from = _lastPosition.value_or(position);
    _lastPosition = position;

    // Time within the delay counts for nothing: a step of 0.1 from -0.05 pays for 0.05 seconds.
    const float before = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0)
        return;

    const float now = Loop ? _time : std::min(_time, Duration);
    // The first burst is due at once. With a duration of 2, a loop has three due at 4.5 seconds,
    // for 0, 2 and 4; a step that skips over several pays them all.
    const int burstsDue = Loop && Duration > 0 ? base::FloorToInt(now / Duration) + 1 : 1;
    _owed += Rate * std::max(now - before, 0.0f) + static_cast<float>(Burst * std::max(burstsDue - _burstsDone, 0));
    if (RatePerUnit > 0)
        _owed += RatePerUnit * Distance(from, position) / std::max(Object()->WorldScale().y, 1e-6f);
    _burstsDone = burstsDue;

    const int count = base::FloorToInt(_owed);
    // The fraction is carried over: at 25 a second, a step of 0.1 owes 2.5, emits 2 and leaves 0.5
    // for the next.
    _owed -= static_cast<float>(count);
    // While emission is off, the count is dropped and not saved up, so switching it on brings no
    // flood.
    if (EmissionEnabled)
        EmitAlong(from, count);
    if (!Loop && _time >= Duration)
        _state = State::DyingOut;
}

void ParticleSystem::EmitAlong(Vec3 from, int count)
{
    const Ref<SceneObject> object = Object();
    count = std::min(count, MaxParticles - ParticleCount());
    for (int i = 1; i <= count; ++i) {
        Particle particle = Spawn();
        if (InWorldSpace) {
            // Spreads the births along the way travelled, so that a fast object leaves no clumps.
            // Of four, the first lies three quarters of the way back and the last at the object.
            const Vec3 behind = (from - object->Position()) * (1 - static_cast<float>(i) / static_cast<float>(count));
            particle.Position = object->TransformPoint(particle.Position) + behind;
            particle.Velocity = MultiplyVector(object->LocalToWorld(), particle.Velocity);
        }
        // `Progress` divides by the lifetime, so a particle without one is never added.
        if (particle.Lifetime > 0)
            _particles.Add(particle);
    }
}

}  // namespace engine
