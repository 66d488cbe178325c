/*
 * Builds a state machine from JSON and rejects what does not fit the format. The top object is
 * read as the first layer, and the entries under "layers" follow it. Each layer is read in two
 * passes, first its states and then the transitions, which turn state names into indices. Clips of
 * all layers gather in one list on the machine, and the states refer to them by index.
 */
#include "engine/animation/state_machine.h"

#include "base/json.h"
#include "base/text.h"
#include "base/type_info.h"

namespace engine {

namespace {

using base::Json;
using Condition = StateMachine::Condition;
using Layer = StateMachine::Layer;
using State = StateMachine::State;
using Transition = StateMachine::Transition;

/// Every other key of a state belongs to a clip that is written in place.
constexpr std::string_view StateSettings[]
    = {"clip", "then", "exit", "when", "blend", "speed", "offset", "trigger", "locked"};
// The keys allowed beside "states"; StatesOf fails on any other.
constexpr std::string_view LayerSettings[] = {"states", "any", "blend", "weight", "layers", "behaviours"};

/// "jump", "not jump", "speed > 0.5" or "speed < 0.5".
Condition ReadCondition(const std::string& text, const Json& place)
{
    // No words at all fall through both short forms and fail below for lack of a threshold.
    const std::vector<std::string> words = base::Split(text, ' ', base::EmptyParts::Skip);
    if (words.size() == 1)
        return {words[0]};
    if (words.size() == 2 && words[0] == "not")
        return {words[1], Condition::Test::Clear};

    const std::optional<float> threshold = words.size() == 3 ? base::ParseFloat(words[2]) : std::nullopt;
    // The missing threshold is tested first, which guards words[1]: a threshold exists only when
    // there are three words. The last line relies on Fail not returning.
    if (!threshold || (words[1] != ">" && words[1] != "<"))
        place.Fail("'" + text + "' is not a condition");
    return {words[0], words[1] == ">" ? Condition::Test::Above : Condition::Test::Below, *threshold};
}

/// The target is the name of a state, with the seconds of the blend after it where they are not the state's own.
Transition ReadTransition(const Layer& layer, const std::string& conditions, const Json& target)
{
    // "run 0.2" blends into run over 0.2 seconds, while "run" alone takes the blend of that state.
    // The layer's states must therefore be complete before any transition is read.
    const std::vector<std::string> words = base::Split(target.AsString(), ' ');
    const int state = layer.IndexOf(words[0]);
    if (state < 0)
        target.Fail("there is no state '" + words[0] + "'");
    const std::optional<float> blend = words.size() > 1 ? base::ParseFloat(words[1]) : layer.States[state].Blend;
    if (!blend || words.size() > 2)
        target.Fail("'" + target.AsString() + "' is not a state with an optional blend time");

    Transition transition{.Target = state, .Blend = *blend};
    // "else" leaves the list of conditions empty. "jump and not hurt" becomes two conditions, one
    // Set and one Clear.
    if (conditions != "else") {
        for (const std::string& condition : base::Split(conditions, " and "))
            transition.Conditions.push_back(ReadCondition(condition, target));
    }
    return transition;
}

std::vector<Transition> ReadTransitions(const Layer& layer, const Json& json)
{
    // A bare string is short for a single "else" entry.
    if (json.IsString())
        return {ReadTransition(layer, "else", json)};
    std::vector<Transition> transitions;
    for (const auto& [conditions, target] : json.Members())
        transitions.push_back(ReadTransition(layer, conditions, target));
    return transitions;
}

Ptr<AnimationClip> ReadClipOf(const std::string& stateName, const Json& state)
{
    if (state.IsString())
        return AnimationClip::Read(state, stateName);

    // Works on a copy, because the settings are removed to see what is left. Any key that remains
    // makes the state's object a clip written in place.
    Json inPlace = state;
    for (const std::string_view setting : StateSettings)
        inPlace.Remove(setting);
    // A state with settings only, such as a speed, has no clip and keeps the index -1.
    if (!state.Has("clip"))
        return inPlace.Size() > 0 ? AnimationClip::Read(inPlace, stateName) : nullptr;
    if (inPlace.Size() > 0)
        state.Fail("a state that names its clip has no '" + inPlace.Members().begin()->first + "'");
    return AnimationClip::Read(state["clip"], stateName);
}

// Reads everything but the transitions, which may name states that come later in the layer.
State ReadState(StateMachine& machine, const std::string& name, const Json& json, float defaultBlend)
{
    State state{
        .Name = name,
        .Speed = json["speed"].FloatOr(1),
        .Blend = json["blend"].FloatOr(defaultBlend),
        .OffsetParameter = json["offset"].TextOr(""),
        .HasTrigger = json["trigger"].BoolOr(true),
        .Locked = json["locked"].BoolOr(false),
    };
    if (state.Speed <= 0)
        json.Fail("a state's speed must be above 0");
    if (const Ptr<AnimationClip> clip = ReadClipOf(name, json)) {
        // A clip that is in the list already is not added again, so states that share it hold the
        // same index.
        machine.Clips.AddUnique(clip);
        state.Clip = machine.Clips.IndexOf(clip);
    }
    return state;
}

/// A layer without settings may be written as just its states.
const Json& StatesOf(const Json& layer)
{
    // Without "states", each key of the object is taken as a state's name, so no check for unknown
    // settings is possible.
    if (!layer.Has("states"))
        return layer;
    for (const auto& [key, value] : layer.Members()) {
        if (std::ranges::find(LayerSettings, key) == std::end(LayerSettings))
            value.Fail("a controller has no '" + key + "'");
    }
    return layer["states"];
}

Layer ReadLayer(StateMachine& machine, const Json& json)
{
    const Json& states = StatesOf(json);
    Layer layer{.Weight = json["weight"].FloatOr(1)};
    // The layer's "blend" serves the states that give none of their own.
    for (const auto& [name, state] : states.Members())
        layer.States.Add(ReadState(machine, name, state, json["blend"].FloatOr(0)));
    if (layer.States.IsEmpty())
        json.Fail("a controller needs at least one state");

    // From here on every state has its final index, so transitions may point forwards, backwards
    // or to their own state.
    layer.FromAnyState = ReadTransitions(layer, json["any"]);
    for (State& state : layer.States) {
        const Json& written = states[state.Name];
        state.Immediate = ReadTransitions(layer, written["when"]);
        state.AtExitTime = ReadTransitions(layer, written["then"]);
        // Without "exit" a transition waits for one whole pass; 0.5 would let it go halfway. The
        // value holds for all of the state's "then" transitions, while the "when" ones keep 0.
        for (Transition& transition : state.AtExitTime)
            transition.ExitTime = written["exit"].FloatOr(1);
    }
    return layer;
}

Ptr<StateBehaviour> ReadBehaviour(const Json& name)
{
    const std::vector<const base::TypeInfo*> types = base::FindTypes(name.AsString(), typeid(StateBehaviour));
    // The name must fit exactly one type that can be created; none and several fail alike. The
    // size is checked first, so types[0] exists when it is read.
    if (types.size() != 1 || !types[0]->Create)
        name.Fail("'" + name.AsString() + "' is not a state behaviour");
    return types[0]->Create().As<StateBehaviour>();
}

}  // namespace

int StateMachine::Layer::IndexOf(std::string_view stateName) const
{
    return States.FindIndex([&](const State& state) { return state.Name == stateName; });
}

StateMachine StateMachine::FromJson(const Json& json)
{
    StateMachine machine;
    // The top object must come first, because it becomes layer 0.
    machine.Layers.Add(ReadLayer(machine, json));
    for (const Json& layer : json["layers"].Items())
        machine.Layers.Add(ReadLayer(machine, layer));
    for (const Json& name : json["behaviours"].Items())
        machine.Behaviours.Add(ReadBehaviour(name));
    return machine;
}

}  // namespace engine
