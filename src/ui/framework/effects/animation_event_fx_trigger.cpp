/*
 * Lets animation events play and stop particles and clips by their index in the lists. The methods
 * are bound by name in `Describe`, and those names have to match the ones that the clips call.
 */
#include "ui/framework/effects/animation_event_fx_trigger.h"

#include "base/type.h"

void AnimationEventFXTrigger::Describe(base::Type<AnimationEventFXTrigger>& type)
{
    type.Base<Component>()
        .Field("Particles", &AnimationEventFXTrigger::Particles)
        .Field("Animations", &AnimationEventFXTrigger::Animations)
        .Method("PlayParticle", &AnimationEventFXTrigger::PlayParticle)
        .Method("StopPartcle", &AnimationEventFXTrigger::StopPartcle)
        .Method("PlayAnimation", &AnimationEventFXTrigger::PlayAnimation);
}

void AnimationEventFXTrigger::PlayParticle(int index)
{
    // The index is checked before the element is read, so -1, an index past the end and an empty
    // slot are all passed over.
    if (Particles.HasIndex(index) && Particles[index])
        Particles[index]->Play();
}

void AnimationEventFXTrigger::StopPartcle(int index)
{
    if (Particles.HasIndex(index) && Particles[index])
        Particles[index]->Stop();
}

void AnimationEventFXTrigger::PlayAnimation(int index)
{
    if (Animations.HasIndex(index) && Animations[index])
        Animations[index]->Play();
}
