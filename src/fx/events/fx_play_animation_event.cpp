/*
 * Samples the instance's default clip by the track's time, with isAnimPlaying on the track as the
 * switch between start, update and reset.
 */
#include "fx/events/fx_play_animation_event.h"

#include "base/type.h"

REGISTER_TYPE(FXPlayAnimationEvent);

void FXPlayAnimationEvent::StartEvent()
{
    anim = InstanceComponent<engine::ClipPlayer>();
    animTrack = parentTrack.As<FXAnimationTrack>();
    if (anim && animTrack)
        animTrack->isAnimPlaying = true;
}

void FXPlayAnimationEvent::UpdateEvent(float time)
{
    if (!anim || !animTrack || !animTrack->isAnimPlaying)
        return;
    const Ptr<engine::AnimationClip> clip = anim->DefaultClip();
    const float elapsed = time - TriggerTime;
    // Held at the clip's end: 1.2 seconds into a 1 second clip samples at 1, and the flag then
    // drops, so the last pose is still shown.
    if (clip)
        anim->Sample(clip, std::min(elapsed, clip->Length));
    animTrack->isAnimPlaying = clip && elapsed < clip->Length;
}

void FXPlayAnimationEvent::ResetEvent()
{
    if (animTrack)
        animTrack->isAnimPlaying = false;
}
