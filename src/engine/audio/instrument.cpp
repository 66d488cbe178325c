/*
 * Synthesizes a single note of a built-in or adjusted instrument. Play sizes the buffer by
 * Duration, then adds each overtone and, if there is any, the filtered noise into it. Both take
 * pitch and level from one NoteShape, which they ask once per block and not once per sample. No
 * state is carried from note to note, so equal arguments give equal samples.
 */
#include "engine/audio/instrument.h"

#include "engine/audio/sound_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

namespace engine {

namespace {

constexpr float Rate = Samples::Rate;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float VibratoHertz = 5.2f;
constexpr float DecayToSilence = 6.0f;  // e^-6 is about -52 dB.
// Stays below half the sample rate, above which a sine would fold back as a false lower tone. It
// also keeps the tangent in AddNoise finite: tan(0.4 pi) is about 3.08.
constexpr float HighestOvertone = 0.4f * Rate;

// Pitch and level change slowly, so they are worked out once a block and ramped within it.
constexpr int BlockSize = 64;

constexpr int SineBits = 14;

// Filled on the first call. The language lets only one thread initialize a local static, which
// matters because clips are rendered on workers.
const float* SineTable()
{
    static const auto table = [] {
        std::array<float, 1 << SineBits> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::sin(2 * Pi * static_cast<float>(i) / static_cast<float>(values.size()));
        return values;
    }();
    return table.data();
}

/// The pitch and loudness of one note over time.
struct NoteShape {
    // A reference, so the shape must not outlive the instrument.
    const Instrument& Source;
    float Frequency;
    float Duration;

    // Slide and vibrato add up in semitones, and 12 of them double the frequency. With a slide of
    // -10, a struck note is 10 * (1 - 0.5^4), about 9.4 semitones down at half its duration, while
    // a held one is 5 down. Vibrato takes half a second to reach its full depth.
    float FrequencyAt(float time) const
    {
        const float remaining = 1 - time / Duration;
        // A struck note bends at once, as a drum skin does; a held one glides evenly.
        const float slid = Source.Held ? 1 - remaining : 1 - std::pow(remaining, 4.0f);
        const float vibrato = Source.Vibrato * std::min(time * 2, 1.0f) * std::sin(2 * Pi * VibratoHertz * time);
        return Frequency * std::exp2((Source.Slide * slid + vibrato) / 12);
    }

    // The level rises smoothly over the attack, holds, and decays over the last Ring seconds of
    // the duration. With a damping of 1 it is at e^-3, about 0.05, halfway through the ring; with
    // 2 it is already at e^-6. The exponential alone would never reach 0, so the last tenth of the
    // ring is also faded out in a straight line. Ring must be above 0, as it is a divisor.
    float LevelAt(float time, float damping) const
    {
        // The lower bound allows an attack of 0, which would otherwise divide by 0.
        const float rise = std::min(time / std::max(Source.Attack, 0.001f), 1.0f);
        const float ringing = std::max(time - (Duration - Source.Ring), 0.0f) / Source.Ring;
        const float fadeOut = std::clamp((1 - ringing) * 10, 0.0f, 1.0f);
        return rise * rise * (3 - 2 * rise) * std::exp(-DecayToSilence * damping * ringing) * fadeOut;
    }
};

void AddOvertone(std::vector<float>& note, const NoteShape& shape, const Overtone& overtone)
{
    const float* sine = SineTable();
    // A full turn is 2^32, so unsigned overflow carries the wave on without a jump. The top 14
    // bits pick one of the table's 16384 values.
    std::uint32_t phase = 0;
    float level = 0;
    for (std::size_t start = 0; start < note.size(); start += BlockSize) {
        // Taken at the block's end, because the ramp leads there. The last block may reach past
        // the note; the limit makes it end at the note's final level, which is 0.
        const float time = std::min(static_cast<float>(start + BlockSize) / Rate, shape.Duration);
        const float frequency = shape.FrequencyAt(time) * overtone.Ratio;
        // A slide can carry an overtone across the limit in the middle of a note, so it is ramped
        // to 0 over a block and not cut off with a click.
        const float target = frequency < HighestOvertone ? overtone.Level * shape.LevelAt(time, overtone.Damping) : 0;
        const float ramp = (target - level) / BlockSize;
        // The limit keeps the step at 0.4 of a turn or less, which fits into 32 bits however high
        // the frequency is.
        const auto step = static_cast<std::uint32_t>(std::min(frequency, HighestOvertone) / Rate * 0x1p32f);
        for (float *out = &note[start], *end = out + BlockSize; out != end; ++out) {
            *out += level * sine[phase >> (32 - SineBits)];
            phase += step;
            level += ramp;
        }
    }
}

/// White noise through a state-variable band-pass filter.
void AddNoise(std::vector<float>& note, const NoteShape& shape)
{
    const float resonance = 1 / std::max(shape.Source.Focus, 0.1f);
    // A fixed seed gives every note the same noise, so a score renders alike each time.
    std::uint32_t seed = 22222;
    float band = 0;
    float low = 0;
    float level = 0;
    for (std::size_t start = 0; start < note.size(); start += BlockSize) {
        const float time = std::min(static_cast<float>(start + BlockSize) / Rate, shape.Duration);
        // The tangent makes up for the way a digital filter bends frequencies, so that the band is
        // centred on the note's pitch.
        const float cutoff = std::tan(Pi * std::min(shape.FrequencyAt(time), HighestOvertone) / Rate);
        const float norm = 1 / (1 + cutoff * (cutoff + resonance));
        // A narrower or lower band lets less through; this keeps the loudness the same.
        const float makeUp = std::sqrt(resonance / (cutoff * norm)) * 0.7f;
        const float ramp = (shape.Source.Noise * makeUp * shape.LevelAt(time, 1) - level) / BlockSize;
        for (float *out = &note[start], *end = out + BlockSize; out != end; ++out) {
            seed = seed * 1664525 + 1013904223;
            // Read as signed, the 32 bits spread evenly around 0, and the factor brings them to
            // between -1 and 1.
            const float white = static_cast<float>(static_cast<std::int32_t>(seed)) * 0x1p-31f;
            // The two stored values, band and low, are the filter's memory. Both updates need the
            // new output, so it is worked out first from their old values.
            const float passed = norm * (band + cutoff * (white - low));
            band = 2 * passed - band;
            low += 2 * cutoff * passed;
            *out += level * passed;
            level += ramp;
        }
    }
}

// The map is built once and never changed, so the pointers that Find hands out stay valid while
// the program runs.
const std::map<std::string_view, Instrument>& Instruments()
{
    // clang-format off
    static const std::map<std::string_view, Instrument> instruments = {
        {"sine",    {.Overtones = {{1, 1}}, .Attack = 0.005f, .Ring = 0.02f, .Held = true}},
        {"blip",    {.Overtones = {{1, 1}, {2, 0.15f, 2}}, .Ring = 0.16f}},
        {"wood",    {.Overtones = {{1, 1}, {3.93f, 0.25f, 4}, {9.2f, 0.05f, 9}}, .Attack = 0.002f, .Ring = 0.45f}},
        {"harp",    {.Overtones = {{1, 1}, {2, 0.42f, 1.6f}, {3, 0.18f, 2.6f}, {4, 0.08f, 4}, {5, 0.03f, 6}}, .Ring = 1.8f}},
        {"bell",    {.Overtones = {{1, 1}, {2, 0.3f, 1.5f}, {3.01f, 0.14f, 2.4f}, {4.2f, 0.08f, 4}}, .Attack = 0.002f, .Ring = 1.5f}},
        {"glass",   {.Overtones = {{1, 0.7f}, {1.004f, 0.35f}, {2.76f, 0.16f, 3}, {5.4f, 0.05f, 6}}, .Attack = 0.002f, .Ring = 0.8f}},
        {"metal",   {.Overtones = {{1, 0.6f}, {1.58f, 0.4f, 1.3f}, {2.31f, 0.3f, 1.8f}, {3.43f, 0.2f, 2.5f}}, .Attack = 0.002f, .Ring = 0.3f}},
        {"gong",    {.Overtones = {{1, 0.7f}, {1.012f, 0.4f}, {1.5f, 0.3f, 1.2f}, {2.02f, 0.35f, 1.3f}, {2.76f, 0.22f, 1.6f}, {4.07f, 0.12f, 2.2f}}, .Attack = 0.01f, .Ring = 3}},
        {"bass",    {.Overtones = {{1, 1}, {2, 0.45f, 1.5f}, {3, 0.15f, 2.5f}}, .Attack = 0.012f, .Ring = 1.2f}},
        {"flute",   {.Overtones = {{1, 1}, {2, 0.2f}, {3, 0.07f}}, .Noise = 0.03f, .Focus = 6, .Attack = 0.07f, .Ring = 0.3f, .Held = true, .Vibrato = 0.12f}},
        {"horn",    {.Overtones = {{1, 0.7f}, {2, 0.5f}, {3, 0.28f, 1.5f}, {4, 0.13f, 2}, {5, 0.05f, 2}}, .Attack = 0.05f, .Ring = 0.35f, .Held = true, .Vibrato = 0.05f}},
        {"strings", {.Overtones = {{0.998f, 0.5f}, {1.003f, 0.3f}, {2.005f, 0.26f}, {2.99f, 0.13f}, {4.01f, 0.05f}}, .Attack = 0.5f, .Ring = 1.4f, .Held = true}},
        {"drum",    {.Overtones = {{1, 1}, {1.6f, 0.25f, 3}}, .Noise = 0.12f, .Attack = 0.002f, .Ring = 0.35f, .Slide = -10}},
        {"tap",     {.Noise = 1, .Focus = 1.5f, .Attack = 0.002f, .Ring = 0.09f}},
        {"wind",    {.Noise = 1, .Focus = 2, .Attack = 0.12f, .Ring = 0.35f, .Held = true}},
        // A hummed or sung vowel: its middle overtones are strong, as a throat makes them, with a little breath.
        {"voice",   {.Overtones = {{1, 0.8f}, {2, 0.7f}, {3, 0.55f}, {4, 0.35f}, {5, 0.2f}, {6, 0.12f}, {8, 0.05f}}, .Noise = 0.05f, .Focus = 1.5f, .Attack = 0.04f, .Ring = 0.12f, .Held = true, .Vibrato = 0.18f}},
    };
    // clang-format on
    return instruments;
}

}  // namespace

const Instrument* Instrument::Find(std::string_view name)
{
    const auto found = Instruments().find(name);
    return found == Instruments().end() ? nullptr : &found->second;
}

// A struck note ignores its written length: a harp sounds for 0.004 + 1.8 seconds in any case. A
// flute written for 0.5 seconds sounds for 0.8.
float Instrument::Duration(float seconds) const
{
    return (Held ? seconds : Attack) + Ring;
}

std::vector<float> Instrument::Play(float frequency, float seconds) const
{
    const NoteShape shape{*this, frequency, Duration(seconds)};
    // Rounded up to whole blocks, because the inner loops write a full block without looking for
    // the buffer's end. A note of 100 samples gets 128.
    std::vector<float> note(static_cast<std::size_t>(std::ceil(shape.Duration * Rate / BlockSize)) * BlockSize);
    for (const Overtone& overtone : Overtones)
        AddOvertone(note, shape, overtone);
    if (Noise > 0)
        AddNoise(note, shape);
    return note;
}

}  // namespace engine
