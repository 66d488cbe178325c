/*
 * A routine picks a random jolt each frame, and LateTick adds it to the target's position. The two
 * share _currentShake, while _lastShake remembers the jolt for the routine's last step.
 */
#include "presentation/camera/extras/cam_shake.h"

#include "base/type.h"
#include "engine/scene/random.h"

namespace {

constexpr float LargestDecay = 2147483648.0f;

}  // namespace

void CamShake::Describe(base::Type<CamShake>& type)
{
    type.Base<Component>()
        .Field("Target", &CamShake::Target)
        .Field("ShakeStrength", &CamShake::ShakeStrength)
        .Field("Duration", &CamShake::Duration)
        .Field("Amp", &CamShake::Amp)
        .Field("Decay", &CamShake::Decay);
}

void CamShake::ApplyShake(float duration, float amp, float decay)
{
    // Ends the running routine first, so that two never write the shared jolt together.
    StopAll();
    StartRoutine(Jitter(duration, amp, base::Clamp(decay, 0, LargestDecay)));
}

Routine CamShake::Jitter(float duration, float amp, float decay)
{
    for (float timer = 0; timer < duration;) {
        // The vectors multiply component by component, so a target that faces exactly along z is
        // jolted along z only.
        _lastShake = _currentShake = engine::Random::InsideUnitSphere() * ShakeStrength * Target->Forward() * amp;
        timer += engine::Time::Delta();
        amp *= decay;
        co_await NextFrame();
    }
    _currentShake = {};
    Target->SetPosition(Target->Position() - _lastShake);
}

void CamShake::LateTick()
{
    // Emptying the jolt as it is read keeps it from being added twice.
    if (Target)
        Target->SetPosition(Target->Position() + std::exchange(_currentShake, {}));
}
