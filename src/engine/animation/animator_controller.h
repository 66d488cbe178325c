#pragma once

#include "engine/animation/state_machine.h"

namespace engine {

/// What an animator runs: a state machine with its clips. An override controller is another one with some clips
/// replaced.
class AnimatorController : public base::Object {
public:
    /// A clip of the machine and what plays in its place, which is null where it is not replaced.
    struct ClipOverride {
        Ptr<AnimationClip> Original;
        Ptr<AnimationClip> Replacement;
    };

    /// Reads a controller that is written in place, or loads the one that an asset id names.
    static Ptr<AnimatorController> FromJson(const base::Json& json);

    explicit AnimatorController(StateMachine machine);
    /// An override controller, which starts with the replacements of `base` if that is one too.
    explicit AnimatorController(const Ptr<AnimatorController>& base);

    const StateMachine& Machine() const { return *_machine; }
    /// The clips that play, replacements included, in the machine's order.
    const List<Ptr<AnimationClip>>& Clips() const { return _clips; }

    bool IsOverride() const { return _base != nullptr; }
    /// The controller without replacements that an override controller is built on; otherwise null.
    const Ptr<AnimatorController>& Base() const { return _base; }
    List<ClipOverride> Overrides() const;
    /// What plays for the machine's clip of that name; null when the machine has no such clip.
    Ptr<AnimationClip> ClipFor(std::string_view originalName) const;
    /// False when the machine has no clip of that name. A null replacement puts the original back.
    bool SetOverride(std::string_view originalName, const Ptr<AnimationClip>& replacement);

private:
    int IndexOf(std::string_view originalName) const;

    Ptr<const StateMachine> _machine;
    Ptr<AnimatorController> _base;
    List<Ptr<AnimationClip>> _clips;
};

}  // namespace engine
