#pragma once

#include "engine/animation/animation_clip.h"

#include <optional>

namespace engine {

class Animator;

/// A state as an animator plays it.
struct AnimatorStateInfo {
    bool IsName(std::string_view name) const { return Name == name; }

    /// Empty when there is no such state.
    std::string Name;
    /// Seconds of one pass; 0 for a state without a clip.
    float Length = 0;
    /// Passes since the state was entered; it runs on past 1.
    float NormalizedTime = 0;
};

/// Hears every state of a machine begin and end. A machine names a described subclass under `behaviours`.
/// When two states blend, the new one is entered as the blend begins, and the old one is left as it ends.
class StateBehaviour : public base::Object {
public:
    virtual void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) = 0;
    virtual void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) = 0;
};

/// The layers, states and transitions that animators share. The format is in docs/motion.md.
struct StateMachine {
    struct Condition {
        enum class Test { Set, Clear, Above, Below };

        std::string Parameter;
        Test Kind = Test::Set;
        float Threshold = 0;
    };

    struct Transition {
        std::vector<Condition> Conditions;
        int Target = 0;
        float Blend = 0;
        /// The share of the clip that must have played.
        float ExitTime = 0;
    };

    struct State {
        std::string Name;
        /// Into the clips, or -1 for a state that holds the pose it found.
        int Clip = -1;
        float Speed = 1;
        /// Seconds over which a transition that names no time blends into this state.
        float Blend = 0;
        /// A float parameter: the share of a pass by which the pose is ahead.
        std::string OffsetParameter;
        /// Whether a trigger of its own name enters it from anywhere.
        bool HasTrigger = true;
        /// Whether only its own transitions leave it.
        bool Locked = false;
        std::vector<Transition> Immediate;
        std::vector<Transition> AtExitTime;
    };

    struct Layer {
        /// -1 when there is none.
        int IndexOf(std::string_view stateName) const;

        /// The first is the default state.
        List<State> States;
        std::vector<Transition> FromAnyState;
        float Weight = 1;
    };

    static StateMachine FromJson(const base::Json& json);

    List<Layer> Layers;
    List<Ptr<AnimationClip>> Clips;
    List<Ptr<StateBehaviour>> Behaviours;
};

}  // namespace engine
