#pragma once

#include "engine/scene/component.h"

/// Jitters any object for a while. Only the last jolt is taken back, so it suits an object that is placed every frame.
class CamShake : public Component {
public:
    static void Describe(base::Type<CamShake>& type);

    void ApplyShake() { ApplyShake(Duration, Amp, Decay); }
    /// `decay` scales the amplitude every frame.
    void ApplyShake(float duration, float amp, float decay);
    void StopAll() { StopAllRoutines(); }

    Ref<SceneObject> Target;
    Vec3 ShakeStrength{1};
    float Duration = 0;
    float Amp = 0;
    float Decay = 0;

protected:
    void LateTick() override;

private:
    Routine Jitter(float duration, float amp, float decay);

    Vec3 _lastShake;
    Vec3 _currentShake;
};
