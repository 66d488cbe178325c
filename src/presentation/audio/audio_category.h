#pragma once

#include "base/describe.h"
#include "presentation/audio/audio_lerper.h"

/// One kind of sound, with the two factors that every sound of the kind is multiplied by. It is a shared asset.
class AudioCategory : public base::Object {
public:
    static void Describe(base::Type<AudioCategory>& type);

    /// Goes to its own level, unducked, unless it is set up already. Reading or writing the volume does this too.
    void SetUp();
    void ShutDown() { m_IsSetUp = false; }
    void UpdateLerpers(float deltaTime);

    float GetVolumeScalar();
    /// The category's own level is multiplied in, and 0 gives -80 dB and not silence.
    void SetVolumeScalar(float volumeScalar, float transitionTime = 0);
    float GetDuckMultiplier() const { return m_DuckScalarLerper.GetValue(); }
    void SetDuckMultiplier(float multiplier, float transitionTime);

    float m_VolumeDB = 0;

private:
    bool m_IsSetUp = false;
    AudioLerper m_VolumeScalarLerper;
    AudioLerper m_DuckScalarLerper;
};
