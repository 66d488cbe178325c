#pragma once

/// A value that moves towards a target at an even pace.
class AudioLerper {
public:
    /// A new target takes the whole duration from wherever the value is.
    void Lerp(float targetValue, float duration);
    void Update(float timeDelta);

    float GetValue() const { return m_Value; }
    float GetTargetValue() const { return m_TargetValue; }
    bool GetIsLerping() const;

private:
    float m_Value = 1;
    float m_TargetValue = 1;
    float m_Slope = 0;
};
