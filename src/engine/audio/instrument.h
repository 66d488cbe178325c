#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// One sine wave within a tone.
struct Overtone {
    float Ratio;  ///< Of the note's frequency.
    float Level;
    float Damping = 1;  ///< How many times faster than the note it dies away.
};

/// A timbre that notes are played with: overtones or filtered noise under one envelope.
struct Instrument {
    std::vector<Overtone> Overtones;
    float Noise = 0;  ///< Level of the noise, which is centred on the note's frequency.
    float Focus = 1;  ///< How narrow the noise is: 0.5 hisses, 10 whistles.
    float Attack = 0.004f;  ///< Seconds to full level.
    float Ring = 0.5f;  ///< Seconds to die away: from the attack when struck, from the note's end when held.
    bool Held = false;
    float Slide = 0;  ///< Semitones that the pitch moves over the note.
    float Vibrato = 0;  ///< Depth in semitones.

    /// The built-in instrument of that name, or null.
    static const Instrument* Find(std::string_view name);

    /// Seconds that a note sounds when it is written `seconds` long.
    float Duration(float seconds) const;
    std::vector<float> Play(float frequency, float seconds) const;
};

}  // namespace engine
