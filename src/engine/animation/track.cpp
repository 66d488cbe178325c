/*
 * Reads one animated property from JSON into sorted keys and samples it at a given time.
 * Track::Read takes the name apart first, then reads the keys, and last narrows the channel mask
 * by the form of the first value. Sample finds the keys on both sides of a time and blends them
 * with the easing of the later one.
 */
#include "engine/animation/track.h"

#include "base/json.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/color.h"

namespace engine {

namespace {

// A name that stands for a property together with the way its values act on the rest value.
struct RelativeProperty {
    std::string_view Name;
    std::string_view Property;
    Track::Mode Effect;
};

constexpr RelativeProperty RelativeProperties[] = {
    {"move", "position", Track::Mode::Add},
    {"turn", "rotation", Track::Mode::Add},
    {"grow", "scale", Track::Mode::Multiply},
};

// The third bit, for z: a plain number for a rotation turns the object in the plane.
constexpr unsigned ZChannel = 0b0100;

void ReadName(Track& track, const std::string& name, const base::Json& place)
{
    std::vector<std::string> words = base::Split(name, '.');
    // The letters of a color share the bits of x to w: g is at 5, and 5 % 4 gives bit 1, the same
    // as y. The length test below matters because find also accepts longer runs such as "xy".
    const size_t channel = std::string_view("xyzwrgba").find(words.back());
    if (words.size() > 1 && words.back().size() == 1 && channel != std::string_view::npos) {
        track.Mask = 1u << channel % Channels::Count;
        words.pop_back();
    }
    if (words.size() > 2)
        place.Fail("'" + name + "' is not a property");

    track.Property = words.back();
    // A name with a component returns before the relative names are tried, so "Mover.turn" means a
    // field called turn.
    if (words.size() == 2) {
        track.ComponentName = words.front();
        return;
    }
    for (const RelativeProperty& relative : RelativeProperties) {
        if (relative.Name == track.Property) {
            track.Property = relative.Property;
            track.Effect = relative.Effect;
        }
    }
}

/// `when` is a time with an optional easing after it: "0.3 outBack".
Track::Key ReadTimedKey(const std::string& when, const base::Json& value, Easing easing)
{
    const std::vector<std::string> words = base::Split(when, ' ');
    const std::optional<float> time = base::ParseFloat(words[0]);
    const std::optional<Easing> arrival = words.size() > 1 ? ParseEasing(words[1]) : easing;
    if (!time || !arrival || words.size() > 2)
        value.Fail("'" + when + "' is not a time with an optional easing");
    return {*time, Channels::FromJson(value), *arrival};
}

std::vector<Track::Key> ReadKeys(const base::Json& json, float length, Easing easing)
{
    std::vector<Track::Key> keys;
    if (json.IsObject()) {
        for (const auto& [when, value] : json.Members())
            keys.push_back(ReadTimedKey(when, value, easing));
        // Members need not be written in order of time. Keys at equal times keep their order,
        // which makes a jump: the later one holds from that time on.
        std::ranges::stable_sort(keys, {}, &Track::Key::Time);
    } else if (json.IsArray()) {
        // Three values over a length of 1 land at 0, 0.5 and 1. A single value gets interval 0,
        // which avoids a division by zero.
        const float interval = json.Size() > 1 ? length / static_cast<float>(json.Size() - 1) : 0;
        // The outer array always lists keys, so one fixed vector needs two pairs of brackets: [[1,
        // 2, 3]].
        for (const base::Json& value : json.Items())
            keys.push_back({interval * static_cast<float>(keys.size()), Channels::FromJson(value), easing});
    } else {
        keys.push_back({0, Channels::FromJson(json)});
    }
    if (keys.empty())
        json.Fail("a property needs at least one key");
    return keys;
}

const base::Json& FirstValue(const base::Json& keys)
{
    // Empty keys come back as they are, and ReadKeys then reports them.
    if (keys.Size() == 0)
        return keys;
    return keys.IsObject() ? keys.Members().begin()->second : keys.Items().front();
}

}  // namespace

Channels Channels::FromJson(const base::Json& json)
{
    if (json.IsString()) {
        const Color color = Color::FromJson(json);
        return {{color.r, color.g, color.b, color.a}};
    }
    if (!json.IsArray()) {
        const float value = json.IsBool() ? json.AsBool() : json.AsFloat();
        // One number fills all four channels, so a single scale value grows every axis alike.
        return {{value, value, value, value}};
    }
    if (json.Size() > Count)
        json.Fail("a key holds at most four numbers");
    // Entries left out are 0, except the last, which is 1: a color of three numbers is opaque.
    Channels channels{{0, 0, 0, 1}};
    for (size_t i = 0; i < json.Size(); ++i)
        channels.Values[i] = json[i].AsFloat();
    return channels;
}

Track Track::Read(const std::string& path, const std::string& name, const base::Json& keys, float length, Easing easing)
{
    Track track{.Path = path, .Place = keys.Place()};
    ReadName(track, name, keys);

    const base::Json& first = FirstValue(keys);
    // Flags hold their value until the next key instead of passing through fractions.
    track.Keys = ReadKeys(keys, length, first.IsBool() ? Easing::Step : easing);
    // A mask that is still All means that the name chose no channel. Pairs such as [1, 2] then
    // give (1 << 2) - 1, or 0b11, and leave z untouched.
    if (track.Mask == Channels::All && first.IsArray())
        track.Mask = (1u << first.Size()) - 1;
    else if (track.Mask == Channels::All && track.Property == "rotation")
        track.Mask = ZChannel;
    return track;
}

bool Track::Overlaps(const Track& other) const
{
    // "move" and "position" can overlap, since ReadName has turned both into position;
    // "position.x" and "position.y" do not.
    return Path == other.Path && ComponentName == other.ComponentName && Property == other.Property
        && (Mask & other.Mask) != 0;
}

Channels Track::Sample(float time) const
{
    const Key* from = Keys.data();
    const Key* last = from + Keys.size() - 1;
    // Stops at the last key that is not after the time. There must be at least one key, which
    // ReadKeys ensures.
    while (from != last && from[1].Time <= time)
        ++from;
    // Outside the keys the nearest value holds. Past this line the time lies strictly between two
    // keys, so the division below cannot be by zero.
    if (from == last || time <= from->Time)
        return from->Value;

    const Key& to = from[1];
    const float progress = Ease(to.Arrival, (time - from->Time) / (to.Time - from->Time));
    Channels value = from->Value;
    for (int i = 0; i < Channels::Count; ++i)
        value.Values[i] += (to.Value.Values[i] - value.Values[i]) * progress;
    return value;
}

}  // namespace engine
