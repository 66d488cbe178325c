/*
 * Runs a projectile's timeline by state: playing copies `projectileLength` into `fxLength`, so
 * that length must be set first, and waiting stops the tracks.
 */
#include "fx/core/fx_projectile.h"

#include "base/type.h"
#include "fx/tracks/fx_animation_track.h"

void FXProjectile::Describe(base::Type<FXProjectile>& type)
{
    type.Base<FXBase>().Field("projectileLength", &FXProjectile::projectileLength);
}

void FXProjectile::SetFXState(FXState state)
{
    currentState = state;
    switch (state) {
    case FXState::IDLE:
        currentTime = 0;
        break;
    case FXState::PLAYING:
        fxLength = projectileLength;
        BeginTimeline();
        break;
    case FXState::WAIT_AFTER_PLAYING:
        StopAllTracks();
        break;
    }
}

// The default length of -1 is already passed at time 0, so such an effect lasts just as long as
// its animations and particles.
bool FXProjectile::HasFinished() const
{
    const auto isAnimating = [](const Ref<FXTrack>& track) {
        const Ref<FXAnimationTrack> animation = track.As<FXAnimationTrack>();
        return animation && animation->IsActive() && animation->IsPlaying();
    };
    return currentTime >= fxLength && !fxTrackList.Any(isAnimating) && !HasLiveParticles();
}

void FXProjectile::UpdateState(float dt)
{
    // Once the tracks are stopped only the clock runs on, so that a wait can still reach
    // `fxLength`.
    if (currentState == FXState::PLAYING)
        Advance(dt);
    else if (currentState == FXState::WAIT_AFTER_PLAYING)
        currentTime += dt;
}

void FXProjectile::SetTarget(const Ref<SceneObject>& target, const Ref<SceneObject>& data)
{
    targetEntity = target;
    userData = data;
}
