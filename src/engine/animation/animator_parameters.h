#pragma once

#include "base/ordered_map.h"
#include "engine/animation/state_machine.h"

namespace engine {

/// The values that steer a state machine. A name needs no declaration, and reads as 0 or false until it is set.
class AnimatorParameters {
public:
    float Get(std::string_view name) const { return _values.Get(name); }
    void Set(std::string_view name, float value);

    /// In the order in which they were set.
    const List<std::string>& Triggers() const { return _triggers; }
    bool IsTriggered(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void ResetTriggers();

    bool Allow(const StateMachine::Transition& transition) const;
    /// Whether taking the transition would use up a trigger.
    bool Trigger(const StateMachine::Transition& transition) const;
    void Consume(const StateMachine::Transition& transition);

    /// Grows with every change, so that a layer need not test its transitions on every frame.
    unsigned Version() const { return _version; }

private:
    bool Holds(const StateMachine::Condition& condition) const;

    OrderedMap<std::string, float> _values;
    List<std::string> _triggers;
    unsigned _version = 0;
};

}  // namespace engine
