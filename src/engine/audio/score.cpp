/*
 * Reads a score from JSON and renders it to samples. FromJson checks and stores every part, so a
 * wrong note fails there and not later on a worker. Render mixes the notes, adds the reverb, folds
 * a loop's tail onto its beginning and then sets the level. That order matters: the reverb has to
 * ring across the loop's seam, and the peak is known only when nothing more is added.
 */
#include "engine/audio/score.h"

#include "base/json_binding.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace engine {

namespace {

constexpr float DefaultStep = 0.1f;
constexpr float ReverbTail = 0.9f;

std::size_t SampleCount(float seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * Samples::Rate));
}

float FrequencyOf(const std::string& note, const base::Json& place)
{
    // The position of a letter is its distance from C in semitones; the blanks stand for the
    // altered notes between.
    constexpr std::string_view scale = "C D EF G A B";
    const bool plain = note.size() == 2;
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    // The length is tested first, so an empty name fails before any of its characters is read.
    if (!(plain || altered) || scale.find(note[0]) == std::string_view::npos || note.back() < '0' || note.back() > '9')
        place.Fail("'" + note + "' is not a note");

    const int accidental = plain ? 0 : note[1] == '#' ? 1 : -1;
    // A4 lies 9 semitones above C4. C4 gives 0 + 0 + 0 - 9 = -9, about 261.6 Hz, and Bb3 gives 11
    // - 1 - 12 - 9 = -11, about 233.1 Hz.
    const int fromA4 = static_cast<int>(scale.find(note[0])) + accidental + 12 * (note.back() - '4') - 9;
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

template<class T>
void ReadSetting(const base::Json& json, std::string_view key, T& value)
{
    // A missing key leaves the value as it was, so what the caller put there serves as the
    // default.
    if (const base::Json* setting = json.Find(key))
        base::ReadJson(*setting, value);
}

/// The member of a part that names its instrument and holds its notes.
const std::string& InstrumentName(const base::Json& part)
{
    // The last three belong to the whole score. They are allowed here because a score without
    // parts is read as a part itself.
    static constexpr std::string_view settings[] = {"step", "delay", "gain", "repeat", "attack", "ring", "slide",
        "vibrato", "noise", "focus", "loop", "reverb", "level"};
    const std::string* name = nullptr;
    for (const auto& [key, value] : part.Members()) {
        // Only the first instrument is taken. A second one falls through to the test below and
        // fails, since it is not a setting.
        if (!name && Instrument::Find(key))
            name = &key;
        else if (std::ranges::find(settings, key) == std::end(settings))
            value.Fail("'" + key + "' is neither a setting nor the part's one instrument");
    }
    if (!name)
        part.Fail("a part needs an instrument");
    return *name;
}

Instrument ReadInstrument(const base::Json& part)
{
    // A copy, so the part's own settings do not reach the built-in instrument or other parts.
    Instrument instrument = *Instrument::Find(InstrumentName(part));
    ReadSetting(part, "attack", instrument.Attack);
    ReadSetting(part, "ring", instrument.Ring);
    ReadSetting(part, "slide", instrument.Slide);
    ReadSetting(part, "vibrato", instrument.Vibrato);
    ReadSetting(part, "noise", instrument.Noise);
    ReadSetting(part, "focus", instrument.Focus);
    if (instrument.Ring <= 0 || instrument.Attack < 0)
        part.Fail("a part's ring must be above 0, and its attack not below");
    return instrument;
}

/// Adds an echo that repeats, a little duller each time.
void AddEchoes(std::vector<float>& wet, const std::vector<float>& dry, std::size_t delay)
{
    // Whatever the delay, the echoes fall to 0.004 of their level within the reverb's tail. A
    // delay of a third of the tail gives 0.004^(1/3), about 0.16, and three rounds of that make
    // 0.004.
    const float feedback = std::pow(0.004f, static_cast<float>(delay) / static_cast<float>(SampleCount(ReverbTail)));
    // Used as a ring: the cursor reads what was stored `delay` samples ago and then overwrites it.
    // The delay must be above 0, and the dry sound at least as long as the wet one.
    std::vector<float> line(delay);
    float* const first = line.data();
    float* cursor = first;
    float dulled = 0;
    const float* in = dry.data();
    for (float *out = wet.data(), *end = out + wet.size(); out != end; ++out, ++in) {
        *out += *cursor;
        dulled += 0.6f * (*cursor - dulled);
        *cursor = *in + dulled * feedback;
        if (++cursor == first + delay)
            cursor = first;
    }
}

/// Smears separate echoes into a wash without colouring them.
void Diffuse(std::vector<float>& wet, std::size_t delay)
{
    std::vector<float> line(delay);
    float* const first = line.data();
    float* cursor = first;
    for (float *sample = wet.data(), *end = sample + wet.size(); sample != end; ++sample) {
        // An all-pass filter: its feedback and the part taken off the output balance out, so every
        // frequency keeps its strength. The output uses the value just stored, so the store has to
        // come first.
        const float delayed = *cursor;
        *cursor = *sample + 0.6f * delayed;
        *sample = delayed - 0.6f * *cursor;
        if (++cursor == first + delay)
            cursor = first;
    }
}

void MixInto(float* out, const float* in, std::size_t count, float gain)
{
    for (const float* end = in + count; in != end; ++in, ++out)
        *out += gain * *in;
}

void AddReverb(std::vector<float>& mix, float amount)
{
    std::vector<float> wet(mix.size());
    // The delays are primes, so the four trains of echoes seldom fall on the same sample. Each
    // reads the dry mix, which stays untouched until the wet sound is complete.
    for (const std::size_t delay : {953, 1187, 1319, 1499})
        AddEchoes(wet, mix, delay);
    for (const std::size_t delay : {347, 113})
        Diffuse(wet, delay);
    MixInto(mix.data(), wet.data(), wet.size(), amount / 2);
}

void WrapAround(std::vector<float>& mix, std::size_t length)
{
    // With a length of 100 and a mix of 250, samples 100 to 199 are added to 0 to 99, and 200 to
    // 249 to 0 to 49. A length of 0 must skip the loop, as the start would never move on.
    for (std::size_t start = length; length > 0 && start < mix.size(); start += length)
        MixInto(mix.data(), &mix[start], std::min(length, mix.size() - start), 1);
    mix.resize(length);
}

void Normalize(std::vector<float>& mix, float level)
{
    // Starts above 0, so a silent mix is not divided by 0.
    float peak = 1e-6f;
    for (const float *sample = mix.data(), *end = sample + mix.size(); sample != end; ++sample) {
        if (*sample > peak || -*sample > peak)
            peak = std::abs(*sample);
    }
    // Adding the mix to itself scales it in place. A peak of 0.5 and a level of 0.8 give a gain of
    // 0.6, and 0.5 + 0.6 * 0.5 is 0.8.
    MixInto(mix.data(), mix.data(), mix.size(), level / peak - 1);
}

}  // namespace

Score Score::FromJson(const base::Json& json)
{
    Score score;
    ReadSetting(json, "loop", score._loops);
    ReadSetting(json, "reverb", score._reverb);
    ReadSetting(json, "level", score._level);
    const float step = json["step"].FloatOr(DefaultStep);
    if (!json.Has("parts"))
        score.AddPart(json, step);
    for (const base::Json& part : json["parts"].Items())
        score.AddPart(part, part["step"].FloatOr(step));
    return score;
}

void Score::AddPart(const base::Json& part, float step)
{
    const float delay = part["delay"].FloatOr(0);
    const float gain = part["gain"].FloatOr(1);
    if (step <= 0 || delay < 0)
        part.Fail("a part's step must be above 0, and its delay not below");
    // Added before the notes, which refer to it by the last index.
    _instruments.push_back(ReadInstrument(part));

    const base::Json& notes = part[InstrumentName(part)];
    const std::vector<std::string> words = base::SplitAny(notes.AsString(), " |\n", base::EmptyParts::Skip);
    // A repeat below 1 counts as 1. Without words there are no steps, so the remainder in the loop
    // never divides by 0.
    const std::size_t steps = words.size() * static_cast<std::size_t>(std::max(part["repeat"].IntOr(1), 1));
    // Marks the first note of the latest chord. Starting at the end keeps a leading "-" from
    // lengthening a note of the part before.
    std::size_t chordStart = _notes.size();
    for (std::size_t index = 0; index < steps; ++index) {
        const std::string& word = words[index % words.size()];
        // With a step of 0.1, "C4+E4 - . G4" makes two notes of 0.2 seconds at 0 and one of 0.1 at
        // 0.3. After a rest the chord is empty, so a "-" there lengthens nothing.
        if (word == "-") {
            for (std::size_t i = chordStart; i < _notes.size(); ++i)
                _notes[i].Seconds += step;
            continue;
        }
        chordStart = _notes.size();
        if (word == ".")
            continue;
        const float start = delay + static_cast<float>(index) * step;
        for (const std::string& note : base::Split(word, '+'))
            _notes.push_back({_instruments.size() - 1, start, step, FrequencyOf(note, notes), gain});
    }
    // The delay is left out, so in a loop whatever a delayed part plays beyond this length wraps
    // round to the beginning.
    _writtenLength = std::max(_writtenLength, static_cast<float>(steps) * step);
}

float Score::Length() const
{
    return _loops ? _writtenLength : RingingLength();
}

float Score::RingingLength() const
{
    float length = _writtenLength;
    for (const Note& note : _notes)
        length = std::max(length, note.Start + _instruments[note.Sound].Duration(note.Seconds));
    return length + (_reverb > 0 ? ReverbTail : 0);
}

Samples Score::Render() const
{
    // A loop needs the full ringing length here too, since WrapAround takes the tail from it.
    std::vector<float> mix(SampleCount(RingingLength()));
    MixNotes(mix);
    if (_reverb > 0)
        AddReverb(mix, _reverb);
    if (_loops)
        WrapAround(mix, SampleCount(_writtenLength));
    Normalize(mix, _level);
    return {std::move(mix)};
}

void Score::MixNotes(std::vector<float>& mix) const
{
    // Music plays the same few notes over and over.
    std::map<std::tuple<std::size_t, float, float>, std::vector<float>> played;
    for (const Note& note : _notes) {
        const Instrument& instrument = _instruments[note.Sound];
        // The key holds the sounding duration, not the written one, so struck notes of different
        // written lengths share one sound. The gain is applied only when mixing and need not be
        // part of it.
        std::vector<float>& sound = played[{note.Sound, note.Frequency, instrument.Duration(note.Seconds)}];
        if (sound.empty())
            sound = instrument.Play(note.Frequency, note.Seconds);
        const std::size_t start = std::min(SampleCount(note.Start), mix.size());
        // A sound is padded to whole blocks and can reach past the mix, so it is cut at the end.
        MixInto(mix.data() + start, sound.data(), std::min(sound.size(), mix.size() - start), note.Gain);
    }
}

}  // namespace engine
