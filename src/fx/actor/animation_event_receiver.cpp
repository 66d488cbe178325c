#include "fx/actor/animation_event_receiver.h"

#include "base/type.h"

REGISTER_TYPE(AnimationEventReceiver);

void AnimationEventReceiver::Register(const Ref<IAnimationEventListener>& listener)
{
    Unregister(listener);
    OnStateStarted.Add(listener, &IAnimationEventListener::OnStateStarted);
    OnStateFinished.Add(listener, &IAnimationEventListener::OnStateFinished);
}

void AnimationEventReceiver::Unregister(const Ref<IAnimationEventListener>& listener)
{
    OnStateStarted.Remove(listener, &IAnimationEventListener::OnStateStarted);
    OnStateFinished.Remove(listener, &IAnimationEventListener::OnStateFinished);
}

bool AnimationEventReceiver::IsEventReceiver(const Ref<engine::Animator>& source, const AnimationEventArgs& args)
{
    return args.Animator && args.Animator == source;
}

void AnimationEventReceiver::OnStateEnter(
    const Ref<engine::Animator>& animator, const engine::AnimatorStateInfo& state, int layer)
{
    OnStateStarted({animator, state, layer});
}

void AnimationEventReceiver::OnStateExit(
    const Ref<engine::Animator>& animator, const engine::AnimatorStateInfo& state, int layer)
{
    OnStateFinished({animator, state, layer});
}
