#pragma once

#include "engine/scene/component.h"

/// The rig's shake: an offset that moves from one random point to the next while it dies down, in real time.
/// The rig's controller adds it to the position.
class Shake : public Component {
public:
    enum class ShakeState { IDLE, SHAKE };

    static void Describe(base::Type<Shake>& type);

    /// Each shake is `decay` times as wide as the one before. The first lasts 12 / `shakeSpeed` seconds.
    void ApplyShake(float totalShakes, float decay, float shakeSpeed, Vec3 amplitude);
    void StopShake() { currentState = ShakeState::IDLE; }
    bool IsShaking() const { return currentState != ShakeState::IDLE; }

    /// The present offset.
    Vec3 finalPos;

    /// Makes every point lie at the full amplitude.
    bool normalizeShake = true;
    /// Starts each movement slowly.
    bool squarePercent = false;
    /// Goes out and back in each cycle, which then counts as two shakes.
    bool returnToCentre = false;
    /// Shortens the cycles as the shake dies down.
    bool decayTime = true;
    float decayTimeFactor = 0.1f;
    /// Stretches the cycles.
    float timeScale = 1;

protected:
    void LateTick() override;

private:
    void FinishCycle();
    void ChooseNewPoint();
    float Weight() const;

    ShakeState currentState = ShakeState::IDLE;
    Vec3 shakeAmplitude{0.1f};
    float numShakes = 0;
    float decayRate = 0.5f;
    float speed = 5;

    int currentShake = 0;
    float currentDecay = 1;
    bool findNewPoint = true;
    Vec3 srcPos;
    Vec3 shakeOffset;
    float lastTimeSinceStartup = 0;
    float timeBetweenCycles = 0;
    float timeSinceLastCycle = 0;
};
