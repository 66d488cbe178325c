#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

#include <deque>

namespace base {
struct FieldInfo;
}

namespace engine {

/// Mixes clips and writes the result into an object and its descendants.
/// Each property remembers its rest value, which is the value it had when a clip first keyed it.
class Pose {
public:
    /// What becomes of a property that was written before, but that no clip of this mix keys.
    enum class Unkeyed { Stays, Rests };

    void Mix(const Ref<SceneObject>& root, const Ptr<AnimationClip>& clip, float time, float weight = 1);
    /// Writes what was mixed, and begins a new mix.
    void Apply(Unkeyed unkeyed);
    /// Looks for the clips' objects again, for a hierarchy that has changed.
    void Rebind() { _bindings.clear(); }

    /// What a track of a clip played on `root` writes, as a mix binds it: the object, and the component whose field it
    /// keys, of the class that the track names; none for the object's own position, rotation, scale or activity.
    struct Driven {
        Ref<SceneObject> Object;
        Ref<Component> Owner;
    };
    /// None where the track finds nothing to drive.
    static std::optional<Driven> DrivenBy(const Ref<SceneObject>& root, const Track& track);

private:
    struct Property {
        enum class Kind { Position, Rotation, Scale, Active, Field };

        void Mix(const Track& track, float time, float weight);
        void Apply(Unkeyed unkeyed);

        bool IsGone() const { return Type == Kind::Field ? !Owner : !Target; }
        void* Record() const;
        Channels Read() const;
        void Write(const Channels& value) const;

        Kind Type = Kind::Field;
        Ref<SceneObject> Target;
        Ref<Component> Owner;
        const base::FieldInfo* Field = nullptr;
        Channels Rest;
        Channels Offset;
        Channels Shown;
        unsigned MixedChannels = 0;
        /// Those that must go back to rest once no clip keys them.
        unsigned DrivenChannels = 0;
    };

    struct Binding {
        Ptr<AnimationClip> Clip;
        /// For each track its property's index, or -1.
        std::vector<int> Properties;
    };

    static std::optional<Property> Locate(const Ref<SceneObject>& root, const Track& track);
    static std::optional<Property> LocateField(const Ref<SceneObject>& object, const Track& track);

    const Binding& Bind(const Ref<SceneObject>& root, const Ptr<AnimationClip>& clip);
    int IndexOf(Property property);

    std::deque<Property> _properties;
    std::vector<Binding> _bindings;
};

}  // namespace engine
