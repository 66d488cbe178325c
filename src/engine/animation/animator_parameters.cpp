/*
 * Stores values and pending triggers, and tests transitions against them. Changes raise a version
 * number, by which layers notice that a new test is worthwhile.
 */
#include "engine/animation/animator_parameters.h"

namespace engine {

using Condition = StateMachine::Condition;

void AnimatorParameters::Set(std::string_view name, float value)
{
    // An equal value leaves the version alone, so setting the same value every frame causes no new
    // tests.
    if (Get(name) == value)
        return;
    _values.Set(std::string(name), value);
    ++_version;
}

bool AnimatorParameters::IsTriggered(std::string_view name) const
{
    return std::ranges::find(_triggers, name) != _triggers.end();
}

void AnimatorParameters::SetTrigger(std::string_view name)
{
    _triggers.AddUnique(std::string(name));
    ++_version;
}

void AnimatorParameters::ResetTrigger(std::string_view name)
{
    if (_triggers.Remove(std::string(name)))
        ++_version;
}

void AnimatorParameters::ResetTriggers()
{
    _triggers.Clear();
    ++_version;
}

// A transition without conditions is allowed.
bool AnimatorParameters::Allow(const StateMachine::Transition& transition) const
{
    return std::ranges::all_of(transition.Conditions, [this](const Condition& condition) { return Holds(condition); });
}

// False without conditions, so an unconditional transition cannot restart its own state.
bool AnimatorParameters::Trigger(const StateMachine::Transition& transition) const
{
    return std::ranges::any_of(
        transition.Conditions, [this](const Condition& condition) { return IsTriggered(condition.Parameter); });
}

// Names that are not set triggers are left as they are, so bools and floats outlast the
// transition.
void AnimatorParameters::Consume(const StateMachine::Transition& transition)
{
    for (const Condition& condition : transition.Conditions)
        ResetTrigger(condition.Parameter);
}

bool AnimatorParameters::Holds(const Condition& condition) const
{
    // A set trigger reads as 1 and hides a value of the same name, so it also passes a test for
    // above 0.5.
    const float value = IsTriggered(condition.Parameter) ? 1 : Get(condition.Parameter);
    switch (condition.Kind) {
    case Condition::Test::Set:
        return value != 0;
    case Condition::Test::Clear:
        return value == 0;
    case Condition::Test::Above:
        return value > condition.Threshold;
    case Condition::Test::Below:
        return value < condition.Threshold;
    }
    return false;
}

}  // namespace engine
