/*
 * Runs a move from its clip's length through to its end, and counts its hits on the way.
 * UpdateState drives it: UpdatePlaying advances the clock up to fxLength, then UpdateWaiting holds
 * on until particles and projectiles are gone. Both FireHitEvent methods share one index, so hits
 * of the timeline and of projectiles are numbered in the order they land.
 */
#include "fx/core/move.h"

#include "app/setup.h"
#include "base/type.h"
#include "fx/core/fx_globals.h"
#include "fx/tracks/fx_projectile_track.h"

void Move::Describe(base::Type<Move>& type)
{
    type.Base<FXBase>().Field("targetAnim", &Move::targetAnim);
}

void Move::SetFXState(FXState state)
{
    currentState = state;
    switch (state) {
    case FXState::IDLE:
        currentTime = 0;
        // Without a clip the length is 0, so the first playing update already reaches the end.
        fxLength = targetAnim ? targetAnim->Length : 0;
        break;
    case FXState::PLAYING:
        BeginTimeline();
        break;
    case FXState::WAIT_AFTER_PLAYING:
        StopAllTracks();
        break;
    }
}

void Move::Play()
{
    // Reset even when the move then does not start.
    currentHitEventIndex = 0;
    if (!targetList.IsEmpty() || GetTracksOfType<FXProjectileTrack>().IsEmpty())
        FXBase::Play();
}

void Move::UpdateState(float dt)
{
    // In the game the figure's animator plays the clip.
    if (!FXGlobals::InGameProper() && targetAnim && targetEntity) {
        _previewPose.Mix(targetEntity, targetAnim, currentTime);
        _previewPose.Apply(engine::Pose::Unkeyed::Stays);
    }

    if (currentState == FXState::PLAYING)
        UpdatePlaying(dt);
    else if (currentState == FXState::WAIT_AFTER_PLAYING)
        UpdateWaiting(dt);
}

Ptr<FXHitData> Move::CurrentProjectileHit() const
{
    return targetList.HasIndex(ProjectileIndex()) ? targetList[ProjectileIndex()] : nullptr;
}

void Move::FireHitEvent()
{
    if (const Ptr<FXHitData> hit
        = targetList.HasIndex(currentHitEventIndex) ? targetList[currentHitEventIndex] : nullptr) {
        // The index is written before the notice goes out, so that listeners can read it from the
        // hit.
        hit->hitEventIndex = currentHitEventIndex;
        Notify("OnFXHitEvent", FXEventType::HIT, hit);
    }
    ++currentHitEventIndex;
}

void Move::FireHitEvent(const Ptr<FXHitData>& hitData, int /*secondary*/)
{
    hitData->hitEventIndex = currentHitEventIndex++;
    Notify("OnFXHitEvent", FXEventType::HIT, hitData);
}

void Move::UpdatePlaying(float dt)
{
    Advance(dt);
    // Outside fromMenu the move stays in PLAYING past its length.
    if (currentTime < fxLength || !Setup::fromMenu)
        return;
    // The tracks lag a step behind the clock, and the move may get no further update: a hit in that step would be lost.
    UpdateTrack(fxLength);
    SetFXState(FXState::WAIT_AFTER_PLAYING);
}

void Move::UpdateWaiting(float dt)
{
    if (HasFinished()) {
        NotifyEnd();
        // Returns at once, so that a move given up for destruction is not advanced again.
        if (Setup::fromMenu)
            return Destroy(Object());
    }
    Advance(dt);
}
