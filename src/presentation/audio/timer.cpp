/*
 * Keeps the length and the remaining time at 0 or above by clamping each where it is set.
 */
#include "presentation/audio/timer.h"

#include "engine/scene/time.h"

#include <algorithm>
#include <limits>

Timer::Timer(float length, bool beginElapsed)
    : m_Length(std::max(length, 0.0f))
    , m_Remaining(beginElapsed ? 0 : m_Length)
{
}

void Timer::Update(float delta)
{
    if (GetIsRunning())
        SetRemaining(m_Remaining - delta);
}

void Timer::Update()
{
    Update(engine::Time::Delta());
}

void Timer::SetLength(float length)
{
    // The remaining time stays as it is, so it may exceed a shortened length until Reset.
    m_Length = std::max(length, 0.0f);
}

void Timer::SetRemaining(float remaining)
{
    m_Remaining = std::max(remaining, 0.0f);
}

float Timer::RatioOf(float seconds) const
{
    return m_Length == 0 ? std::numeric_limits<float>::infinity() : seconds / m_Length;
}
