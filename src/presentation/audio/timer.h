#pragma once

/// A countdown in seconds, which its owner advances.
class Timer {
public:
    Timer() = default;
    Timer(float length, bool beginElapsed);

    void Elapse() { m_Remaining = 0; }
    void Reset() { m_Remaining = m_Length; }
    void Update(float delta);
    /// By the frame's scaled time.
    void Update();

    float GetLength() const { return m_Length; }
    void SetLength(float length);
    float GetRemaining() const { return m_Remaining; }
    /// May exceed the length.
    void SetRemaining(float remaining);
    float GetElapsed() const { return m_Length - m_Remaining; }
    /// Both are infinite for a length of 0.
    float GetRemainingRatio() const { return RatioOf(m_Remaining); }
    float GetElapsedRatio() const { return RatioOf(GetElapsed()); }
    bool GetIsElapsed() const { return m_Remaining <= 0; }
    bool GetIsRunning() const { return m_Remaining > 0; }

private:
    float RatioOf(float seconds) const;

    float m_Length = 0;
    float m_Remaining = 0;
};
