/*
 * Moves a category's volume and duck factors over time and sets them up on first use.
 */
#include "presentation/audio/audio_category.h"

#include "base/type.h"
#include "presentation/audio/utilities.h"

void AudioCategory::Describe(base::Type<AudioCategory>& type)
{
    type.Field("volumeDB", &AudioCategory::m_VolumeDB);
}

void AudioCategory::SetUp()
{
    // Later calls end here, so reading the volume does not reset a transition that is under way.
    if (std::exchange(m_IsSetUp, true))
        return;
    m_VolumeScalarLerper.Lerp(Utilities::VolumeDecibelsToScalar(m_VolumeDB), 0);
    m_DuckScalarLerper.Lerp(1, 0);
}

void AudioCategory::UpdateLerpers(float deltaTime)
{
    SetUp();
    m_VolumeScalarLerper.Update(deltaTime);
    m_DuckScalarLerper.Update(deltaTime);
}

float AudioCategory::GetVolumeScalar()
{
    SetUp();
    return m_VolumeScalarLerper.GetValue();
}

void AudioCategory::SetVolumeScalar(float volumeScalar, float transitionTime)
{
    SetUp();
    // At -20 dB the own level is 0.1, so a scalar of 0.5 gives 0.05, which is then clamped to the
    // allowed range.
    const float level = Utilities::VolumeDecibelsToScalar(m_VolumeDB) * volumeScalar;
    m_VolumeScalarLerper.Lerp(Utilities::ClampVolumeScalar(level), transitionTime);
}

void AudioCategory::SetDuckMultiplier(float multiplier, float transitionTime)
{
    m_DuckScalarLerper.Lerp(base::Clamp01(multiplier), transitionTime);
}
