/*
 * Turns JSON into clips and works out which time and events a play has reached. Reading runs in a
 * fixed order: copy the clip named by "use", apply settings, rescale what was inherited, add
 * events, settle the length, then read the tracks against that length. The playback methods take
 * seconds that may run far past the end, and fold them by the wrap mode.
 */
#include "engine/animation/animation_clip.h"

#include "base/json_binding.h"
#include "engine/animation/pose.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/content.h"

namespace engine {

namespace {

/// Every other key of a clip is the path of an object.
constexpr std::string_view Settings[] = {"use", "name", "length", "wrap", "ease", "events", "rootMotion", "partial"};

constexpr float DefaultLength = 1;

bool IsSetting(std::string_view key)
{
    return std::ranges::find(Settings, key) != std::end(Settings);
}

Easing ReadEasing(const base::Json& json)
{
    const std::optional<Easing> easing = json.IsNull() ? Easing::Smooth : ParseEasing(json.AsString());
    if (!easing)
        json.Fail("'" + json.AsString() + "' is not an easing");
    return *easing;
}

// The integer test comes before the number test, so 3 stays an int while 3.5 becomes a float.
base::Value ReadArgument(const base::Json& json)
{
    if (json.IsBool())
        return json.AsBool();
    if (json.IsInteger())
        return json.AsInt();
    return json.IsNumber() ? base::Value(json.AsFloat()) : base::Value(json.AsString());
}

// A string is one call without an argument, an object maps function names to arguments, and an
// array may mix both, because each item is read by this same function.
void ReadCalls(List<ClipEvent>& events, float time, const base::Json& calls)
{
    if (calls.IsString()) {
        events.Add({time, calls.AsString()});
    } else if (calls.IsArray()) {
        for (const base::Json& call : calls.Items())
            ReadCalls(events, time, call);
    } else {
        for (const auto& [function, argument] : calls.Members())
            events.Add({time, function, ReadArgument(argument)});
    }
}

void ReadEvents(List<ClipEvent>& events, const base::Json& json)
{
    for (const auto& [when, calls] : json.Members()) {
        const std::optional<float> time = base::ParseFloat(when);
        if (!time)
            calls.Fail("'" + when + "' is not a time");
        ReadCalls(events, *time, calls);
    }
    // `events` may already hold inherited ones, so old and new are sorted together.
    // `WrittenLength` relies on this order when it takes the last event as the latest.
    events.SortBy([](const ClipEvent& event) { return event.Time; });
}

std::vector<Track> ReadTracks(const base::Json& json, float length)
{
    // The easing comes from this JSON alone; a clip that uses another does not inherit its "ease"
    // for the new tracks.
    const Easing easing = ReadEasing(json["ease"]);
    std::vector<Track> tracks;
    for (const auto& [path, properties] : json.Members()) {
        if (IsSetting(path))
            continue;
        // This also catches a misspelt setting: "lenght: 2" is taken for an object path, and a
        // number has no properties.
        if (!properties.IsObject())
            properties.Fail("'" + path + "' is neither a setting of a clip nor an object with keyed properties");
        for (const auto& [name, keys] : properties.Members())
            tracks.push_back(Track::Read(path, name, keys, length, easing));
    }
    return tracks;
}

/// The time of the last key or event that names its time.
float WrittenLength(const base::Json& json, const List<ClipEvent>& events)
{
    float length = events.IsEmpty() ? 0 : events.back().Time;
    for (const Track& track : ReadTracks(json, 0))
        length = std::max(length, track.Keys.back().Time);
    return length > 0 ? length : DefaultLength;
}

// Scales times in proportion: going from length 2 to 3 gives a factor of 1.5 and moves a key at 1
// to 1.5. A new clip has length 0 and nothing to scale, so it just gets the length.
void Stretch(AnimationClip& clip, float length)
{
    const float factor = clip.Length > 0 ? length / clip.Length : 1;
    for (Track& track : clip.Tracks) {
        for (Track::Key& key : track.Keys)
            key.Time *= factor;
    }
    for (ClipEvent& event : clip.Events)
        event.Time *= factor;
    clip.Length = length;
}

// A missing key leaves `value` alone, which is how settings of the used clip survive.
template<class T>
void ReadSetting(const base::Json& json, std::string_view key, T& value)
{
    if (const base::Json* setting = json.Find(key))
        base::ReadJson(*setting, value);
}

const AssetKind ClipFiles{
    ".clip.yaml", [](const ContentFile& file) { return AnimationClip::Read(file.Yaml(), AssetKind::NameOf(file)); }};

}  // namespace

Ptr<AnimationClip> AnimationClip::Read(const base::Json& json, std::string_view name)
{
    if (json.IsString())
        return Content::Require<AnimationClip>(json);

    const base::Json* original = json.Find("use");
    // Works on a copy, so that the changes below do not reach the clip that "use" refers to.
    const Ptr<AnimationClip> clip = original ? New<AnimationClip>(*Read(*original, name)) : New<AnimationClip>();
    clip->Name = json["name"].TextOr(name);
    ReadSetting(json, "wrap", clip->Wrap);
    ReadSetting(json, "rootMotion", clip->RootMotion);
    ReadSetting(json, "partial", clip->Partial);
    // Must run before the events and tracks of this JSON are added: their times are already meant
    // for the new length and would be scaled too.
    if (const base::Json* length = json.Find("length"))
        Stretch(*clip, length->AsFloat());
    ReadEvents(clip->Events, json["events"]);
    if (!original && !json.Has("length"))
        clip->Length = WrittenLength(json, clip->Events);

    const std::vector<Track> tracks = ReadTracks(json, clip->Length);
    // The new track takes over its channels from inherited ones: a mask of binary 111 against a
    // new 010 keeps 101. New tracks are appended afterwards, so they do not mask one another.
    for (const Track& track : tracks) {
        for (Track& inherited : clip->Tracks)
            inherited.Mask &= inherited.Overlaps(track) ? ~track.Mask : Channels::All;
    }
    clip->Tracks.insert(clip->Tracks.end(), tracks.begin(), tracks.end());
    return clip;
}

float AnimationClip::Wrapped(float seconds) const
{
    if (Length <= 0)
        return 0;
    if (Wrap == WrapMode::Loop)
        return base::Repeat(seconds, Length);
    return Wrap == WrapMode::PingPong ? base::PingPong(seconds, Length) : base::Clamp(seconds, 0, Length);
}

// The interval excludes `from` and includes `to`, so consecutive calls report an event once. In a
// loop of length 2, going from 1.9 to 2.6 covers passes 0 and 1, and an event at 0.5 is found at 1
// * 2 + 0.5 = 2.5. A negative `from` starts at pass 0 and lets an event at 0 through. The backward
// passes of a ping-pong report nothing.
List<ClipEvent> AnimationClip::EventsBetween(float from, float to) const
{
    List<ClipEvent> passed;
    const bool repeats = Length > 0 && (Wrap == WrapMode::Loop || Wrap == WrapMode::PingPong);
    const int lastPass = repeats ? base::FloorToInt(to / Length) : 0;
    for (int pass = repeats ? std::max(base::FloorToInt(from / Length), 0) : 0; pass <= lastPass; ++pass) {
        const bool backwards = Wrap == WrapMode::PingPong && pass % 2 == 1;
        for (const ClipEvent& event : Events) {
            const float time = static_cast<float>(pass) * Length + event.Time;
            if (!backwards && from < time && time <= to)
                passed.Add(event);
        }
    }
    return passed;
}

void AnimationClip::Sample(const Ref<SceneObject>& object, float time)
{
    Pose pose;
    pose.Mix(object, this, time);
    pose.Apply(Pose::Unkeyed::Stays);
}

}  // namespace engine
