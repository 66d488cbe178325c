/*
 * Drives the layers of a state machine each frame, then tells game code what happened, shows the
 * pose and derives the root motion. Calls that change what is visible mark the pose stale, and the
 * next advance mixes it again. Game code called on the way may replace the controller, or disable
 * or destroy the animator, so the frame's steps are arranged to survive that.
 */
#include "engine/animation/animator.h"

#include "base/type.h"
#include "engine/scene/guarded.h"

namespace engine {

void Animator::Describe(base::Type<Animator>& type)
{
    type.Base<Component>()
        .Property("controller", &Animator::Controller, &Animator::SetController)
        .Field("speed", &Animator::Speed)
        .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetController(Ptr<AnimatorController> controller)
{
    // Override controllers share the machine of their base, so switching between the two keeps the
    // layers and swaps just the clips. A null on either side restarts.
    const bool sameMachine = _controller && controller && &_controller->Machine() == &controller->Machine();
    _controller = std::move(controller);
    _poseStale = true;
    if (!sameMachine) {
        Restart();
        return;
    }
    for (AnimatorLayer& layer : _layers)
        layer.SetClips(_controller);
}

bool Animator::GetBool(std::string_view name) const
{
    return _parameters.Get(name) != 0 || _parameters.IsTriggered(name);
}

// An index without a layer gives a default info here, and false in the queries below.
AnimatorStateInfo Animator::CurrentState(int layer) const
{
    return FindLayer(layer) ? _layers[layer].CurrentState() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const
{
    return FindLayer(layer) ? _layers[layer].NextState() : AnimatorStateInfo();
}

bool Animator::IsInState(std::string_view name, int layer) const
{
    return FindLayer(layer) && _layers[layer].IsIn(name);
}

bool Animator::IsInOrEnteringState(std::string_view name, int layer) const
{
    return FindLayer(layer) && (_layers[layer].IsIn(name) || _layers[layer].IsBlendingInto(name));
}

bool Animator::IsInTransition(int layer) const
{
    return FindLayer(layer) && _layers[layer].IsBlending();
}

// The layer records the change at once, but the state callbacks hear of it in the next `Advance`.
bool Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    _poseStale = true;
    return FindLayer(layer) && _layers[layer].Jump(state, normalizedTime);
}

void Animator::SetLayerWeight(int layer, float weight)
{
    _poseStale = true;
    if (FindLayer(layer))
        _layers[layer].Weight = weight;
}

void Animator::Refresh()
{
    _poseStale = false;
    const Ref<SceneObject> root = Object();
    for (const AnimatorLayer& layer : _layers)
        layer.MixInto(_pose, root, _parameters);
    _pose.Apply(Pose::Unkeyed::Rests);
}

void Animator::Rebind()
{
    _pose.Rebind();
    Restart();
}

// Each rebuilt layer starts with news of its default state, so those entries are announced again.
// Parameters are kept, a running target match is dropped, and without a controller there are no
// layers.
void Animator::Restart()
{
    _layers.Clear();
    _match.reset();
    _poseStale = true;
    for (int i = 0; _controller && i < _controller->Machine().Layers.Count(); ++i)
        _layers.emplace_back(_controller, i);
}

void Animator::OnDisabled()
{
    Animated::OnDisabled();
    // Disabling just the component keeps the states; the reset is for an object that is no longer
    // active.
    if (Object()->IsActiveInHierarchy())
        return;
    _parameters.ResetTriggers();
    Restart();
}

void Animator::Advance(float seconds)
{
    // A negative speed counts as 0, so time does not run backwards.
    const float scaled = seconds * std::max(Speed, 0.0f);
    // Goes by index and fetches the layer anew each round, since a callback may rebuild `_layers`.
    // For the same reason `layer` must not be used after `Announce`.
    for (int i = 0; i < _layers.Count(); ++i) {
        AnimatorLayer& layer = _layers[i];
        layer.Advance(scaled, _parameters);
        _poseStale |= layer.HasMoved();
        if (!layer.HasNews())
            continue;
        Announce(i, layer.TakeNews());
        if (!IsAlive() || !IsActiveAndEnabled())
            return;
    }
    // Comes after the announcements, so a `Play` from a callback already shows in this frame.
    if (_poseStale)
        Refresh();
    if (Moved || _match)
        MoveRoot(scaled);
}

void Animator::Announce(int layer, const AnimatorLayer::News& news)
{
    // Holds on to the controller, as a callback may set another one while its behaviours are being
    // walked.
    const Ptr<AnimatorController> controller = _controller;
    const auto tell = [&](const AnimatorLayer::StateChange& change) {
        const auto hook = change.Entered ? &StateBehaviour::OnStateEnter : &StateBehaviour::OnStateExit;
        for (const Ptr<StateBehaviour>& behaviour : controller->Machine().Behaviours)
            (*behaviour.*hook)(this, change.State, layer);
    };
    for (const auto& item : news) {
        if (!IsAlive())
            return;
        Guarded("a state callback or clip event", this, [&] {
            if (const auto* event = std::get_if<ClipEvent>(&item))
                SendMessage(event->Function, event->Argument);
            else
                tell(std::get<AnimatorLayer::StateChange>(item));
        });
    }
}

// Root motion comes from the first layer alone. Its velocity is in the object's own axes and is
// turned into world space before it is scaled by time.
void Animator::MoveRoot(float seconds)
{
    const Vec3 velocity = _layers.IsEmpty() ? Vec3() : _layers.front().RootVelocity();
    _deltaPosition = velocity == Vec3() ? velocity : Object()->TransformDirection(velocity) * seconds;
    if (_match)
        SteerToTarget(seconds);
    Moved();
}

// Spreads the remaining gap over the steps left until `EndTime`. With 0.4 seconds left and a step
// of 0.1 the share is 0.1 / 0.5 = 0.2. When no more than one step is left, or the state has no
// length, the share is 1 and the match ends.
void Animator::SteerToTarget(float seconds)
{
    const AnimatorStateInfo state = CurrentState();
    const float time = base::Repeat(state.NormalizedTime, 1);
    if (time < _match->StartTime || seconds <= 0)
        return;

    const Ref<SceneObject> object = Object();
    const Ref<SceneObject> part = object->FindDescendant(_match->BodyPart);
    const float secondsLeft = (_match->EndTime - time) * state.Length;
    const float share = secondsLeft > seconds ? seconds / (secondsLeft + seconds) : 1;
    // The object has yet to move by `_deltaPosition`, so that counts as covered. With the target
    // at 10, the part at 4 and a delta of 1, the gap is 5; a share of 0.2 at full weight raises
    // the delta to 2.
    const Vec3 gap = _match->Position - (part ? part : object)->Position() - _deltaPosition;
    _deltaPosition += gap * _match->PositionWeight * share;
    object->SetRotation(Slerp(object->Rotation(), _match->Rotation, _match->RotationWeight * share));
    if (share == 1)
        _match.reset();
}

}  // namespace engine
