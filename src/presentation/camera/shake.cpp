/*
 * ApplyShake sets up a shake, and LateTick then carries it through its cycles on the real clock.
 * Each frame adds the time passed, closes at most one cycle, picks a new point if one is due and
 * blends finalPos between srcPos and shakeOffset. FinishCycle narrows the next movement and ends
 * the shake after the last cycle.
 */
#include "presentation/camera/shake.h"

#include "base/type.h"
#include "engine/scene/random.h"

namespace {

/// The speed is in degrees of a cycle for each frame, at 30 frames a second.
constexpr float CycleSecondsAtSpeedOne = 360.0f / 30;

}  // namespace

void Shake::Describe(base::Type<Shake>& type)
{
    type.Base<Component>()
        .Field("normalizeShake", &Shake::normalizeShake)
        .Field("squarePercent", &Shake::squarePercent)
        .Field("returnToCentre", &Shake::returnToCentre)
        .Field("decayTime", &Shake::decayTime)
        .Field("decayTimeFactor", &Shake::decayTimeFactor)
        .Field("timeScale", &Shake::timeScale);
}

void Shake::ApplyShake(float totalShakes, float decay, float shakeSpeed, Vec3 amplitude)
{
    currentState = ShakeState::SHAKE;
    shakeAmplitude = amplitude;
    // With a return, 6 shakes run as 3 cycles. 5 give 2.5, which also ends after the third,
    // because FinishCycle compares with >=.
    numShakes = returnToCentre ? totalShakes / 2 : totalShakes;
    decayRate = decay;
    speed = shakeSpeed;

    currentShake = 0;
    currentDecay = 1;
    findNewPoint = true;
    lastTimeSinceStartup = engine::Time::Real();
    timeSinceLastCycle = 0;
    // The speed is a divisor and must not be 0. A speed of 24 at a time scale of 1 gives cycles of
    // 0.5 seconds.
    timeBetweenCycles = CycleSecondsAtSpeedOne / speed * timeScale;
}

void Shake::LateTick()
{
    if (!IsShaking())
        return;

    const float now = engine::Time::Real();
    timeSinceLastCycle += now - std::exchange(lastTimeSinceStartup, now);
    if (timeSinceLastCycle > timeBetweenCycles)
        FinishCycle();
    if (!IsShaking())
        return;

    if (std::exchange(findNewPoint, false))
        ChooseNewPoint();
    finalPos = engine::Lerp(srcPos, shakeOffset, Weight());
}

void Shake::FinishCycle()
{
    // Subtracting instead of clearing carries the excess over: 0.45 seconds in a cycle of 0.4
    // leave 0.05. It must use the old length, so it comes before the shortening.
    timeSinceLastCycle -= timeBetweenCycles;
    // With a factor of 0.1 and a decay rate of 0.5, a cycle loses 5 percent: 0.4 becomes 0.38.
    if (decayTime)
        timeBetweenCycles -= decayTimeFactor * timeBetweenCycles * (1 - decayRate);
    currentDecay *= decayRate;
    findNewPoint = true;
    if (static_cast<float>(++currentShake) >= numShakes)
        StopShake();
}

void Shake::ChooseNewPoint()
{
    using engine::Random::Range;
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Starting from the present offset keeps the movement free of jumps between cycles.
    srcPos = finalPos;
    shakeOffset = (normalizeShake ? engine::Normalized(point) : point) * shakeAmplitude * currentDecay;
}

float Shake::Weight() const
{
    const float progress = std::min(1.0f, timeSinceLastCycle / timeBetweenCycles);
    // With a return, the weight climbs to 1 at half the cycle and falls again: progress 0.25 and
    // 0.75 both give 0.5.
    const float weight = returnToCentre ? base::PingPong(2 * progress, 1) : progress;
    return squarePercent ? weight * weight : weight;
}
