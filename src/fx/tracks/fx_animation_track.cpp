/*
 * Keeps a clip player from running on its own and, where asked, schedules the end of its instance.
 * Initialize prepares the player that the base class has put into the scene, and the timed call
 * leads to StopAndCleanUpAnimation.
 */
#include "fx/tracks/fx_animation_track.h"

#include "base/type.h"
#include "fx/core/fx_globals.h"

void FXAnimationTrack::Describe(base::Type<FXAnimationTrack>& type)
{
    type.Base<FXTrack>().Field("destroyOnAnimFinish", &FXAnimationTrack::destroyOnAnimFinish);
}

void FXAnimationTrack::Reset()
{
    FXTrack::Reset();
    isAnimPlaying = false;
}

void FXAnimationTrack::Initialize()
{
    FXTrack::Initialize();
    if (!PrefabInstance())
        return;
    FXGlobals::MoveToCharacterLayer(PrefabInstance());
    _anim = InstanceComponent<engine::ClipPlayer>();
    if (!_anim)
        return;
    // Both are needed: one keeps the player from starting later, the other ends what may already
    // run.
    _anim->AutoPlay = false;
    _anim->Stop();

    const Ptr<engine::AnimationClip> clip = _anim->DefaultClip();
    // A clip of length 1.5 is cleaned up 1.5 after this call; edit mode keeps the instance.
    if (clip && destroyOnAnimFinish && !FXGlobals::editMode)
        CallAfter(clip->Length, [this] { StopAndCleanUpAnimation(); });
}

void FXAnimationTrack::StopAndCleanUpAnimation()
{
    isAnimPlaying = false;
    if (_anim)
        _anim->Stop();
    if (!FXGlobals::editMode)
        ClearPrefab();
}
