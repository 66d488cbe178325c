#pragma once

#include "base/describe.h"
#include "base/value.h"
#include "engine/animation/track.h"
#include "engine/scene/math.h"

namespace engine {

class SceneObject;

/// What a clip does when its time is up. All but `Once` play until they are stopped.
enum class WrapMode { Once, Loop, PingPong, ClampForever };
DESCRIBE_ENUM(WrapMode, Once, Loop, PingPong, ClampForever);

/// A call by name, on the components of the animated object, at a set time of a clip.
struct ClipEvent {
    float Time = 0;
    std::string Function;
    base::Value Argument;
};

/// Keyed changes to an object and its descendants. The format is in docs/motion.md.
class AnimationClip : public base::Object {
public:
    /// Loads the clip that an asset id names, or reads one that is written in place and calls it `name`.
    static Ptr<AnimationClip> Read(const base::Json& json, std::string_view name);
    static Ptr<AnimationClip> FromJson(const base::Json& json) { return Read(json, ""); }

    /// Where in the clip a play is after that many seconds.
    float Wrapped(float seconds) const;
    /// The events that a play passes after `from` seconds, up to and including `to`.
    List<ClipEvent> EventsBetween(float from, float to) const;
    /// Poses the object as at that time of the clip, without playing it.
    void Sample(const Ref<SceneObject>& object, float time);

    std::string Name;
    float Length = 0;
    WrapMode Wrap = WrapMode::Once;
    std::vector<Track> Tracks;
    List<ClipEvent> Events;
    /// Units a second, along the animated object's own axes.
    Vec3 RootMotion;
    /// Whether it is fine for the object to lack some of what the tracks name.
    bool Partial = false;
};

}  // namespace engine
