/*
 * Moves a value to its target in a straight line.
 */
#include "presentation/audio/audio_lerper.h"

#include "presentation/audio/utilities.h"

void AudioLerper::Lerp(float targetValue, float duration)
{
    m_TargetValue = targetValue;
    // From 1 to 0 in 4 seconds the slope is -0.25 a second; without a duration the value jumps.
    if (duration > 0)
        m_Slope = (targetValue - m_Value) / duration;
    else
        m_Value = targetValue;
}

void AudioLerper::Update(float timeDelta)
{
    if (!GetIsLerping())
        return;
    m_Value += m_Slope * timeDelta;
    // Stops a long frame from carrying the value past the target.
    m_Value = m_Slope > 0 ? std::min(m_Value, m_TargetValue) : std::max(m_Value, m_TargetValue);
}

bool AudioLerper::GetIsLerping() const
{
    return !Utilities::AreFloatsEqual(m_Value, m_TargetValue);
}
