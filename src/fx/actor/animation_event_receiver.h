#pragma once

#include "base/event.h"
#include "engine/animation/state_machine.h"

/// A state that an animator has entered or left.
struct AnimationEventArgs {
    Ref<engine::Animator> Animator;
    engine::AnimatorStateInfo StateInfo;
    int LayerIndex = 0;
};

/// Hears the states of every actor; `AnimationEventReceiver::IsEventReceiver` picks out those of one.
class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
    virtual void OnStateStarted(const AnimationEventArgs& args) = 0;
    virtual void OnStateFinished(const AnimationEventArgs& args) = 0;
};

/// The behaviour of the actors' state machine, which relays each state's start and end to whoever subscribed.
class AnimationEventReceiver : public engine::StateBehaviour {
public:
    using AnimationEventArgs = ::AnimationEventArgs;

    static void Register(const Ref<IAnimationEventListener>& listener);
    static void Unregister(const Ref<IAnimationEventListener>& listener);
    static bool IsEventReceiver(const Ref<engine::Animator>& source, const AnimationEventArgs& args);

    void OnStateEnter(
        const Ref<engine::Animator>& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(const Ref<engine::Animator>& animator, const engine::AnimatorStateInfo& state, int layer) override;

    static inline Event<const AnimationEventArgs&> OnStateStarted;
    static inline Event<const AnimationEventArgs&> OnStateFinished;
};
