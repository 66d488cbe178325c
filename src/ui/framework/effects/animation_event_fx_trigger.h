#pragma once

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"

/// Plays a widget's particles and clips by number, for the events of its animations. Any other number does nothing.
class AnimationEventFXTrigger : public Component {
public:
    static void Describe(base::Type<AnimationEventFXTrigger>& type);

    virtual void PlayParticle(int index);
    /// Clips spell it this way.
    virtual void StopPartcle(int index);
    void PlayAnimation(int index);

    List<Ref<ParticleSystem>> Particles;
    List<Ref<engine::ClipPlayer>> Animations;
};
