#include "fx/core/fx.h"

#include "app/setup.h"
#include "base/type.h"
#include "fx/tracks/screen/fx_environment_lighting_track.h"
#include "fx/tracks/screen/fx_ui_lighting_track.h"

void FX::Describe(base::Type<FX>& type)
{
    type.Base<FXBase>().Field("length", &FX::length).Field("loop", &FX::loop);
}

void FX::SetFXState(FXState state)
{
    currentState = state;
    switch (state) {
    case FXState::IDLE:
        previewTime = 0;
        currentTime = 0;
        fxLength = length;
        break;
    case FXState::PLAYING:
        BeginTimeline();
        break;
    case FXState::WAIT_AFTER_PLAYING:
        if (!loop)
            StopAllTracks();
        break;
    }
}

void FX::Stop()
{
    FXBase::Stop();
    SetFXState(FXState::WAIT_AFTER_PLAYING);
}

void FX::UpdateState(float dt)
{
    switch (currentState) {
    case FXState::IDLE:
        UpdateIdle(dt);
        break;
    case FXState::PLAYING:
        Advance(dt);
        if (fxLength <= currentTime)
            SetFXState(FXState::WAIT_AFTER_PLAYING);
        break;
    case FXState::WAIT_AFTER_PLAYING:
        UpdateWaiting(dt);
        break;
    }
}

void FX::SetScale(float factor)
{
    for (const Ref<FXTrack>& track : fxTrackList) {
        if (track && track->PrefabInstance())
            track->transformInfo->scale /= factor;
    }
}

/// The lighting of an effect holds from the moment it is loaded.
void FX::UpdateIdle(float dt)
{
    for (const Ref<FXTrack>& track : List(fxTrackList)) {
        if (track
            && (IsPreview() || track->IsExactly<FXEnvironmentLightingTrack>() || track->IsExactly<FXUILightingTrack>()))
            track->UpdateTrack(currentTime);
    }
    if (IsPreview())
        currentTime += dt;
}

void FX::UpdateWaiting(float dt)
{
    if (HasFinished()) {
        NotifyEnd();
        if (!loop && Setup::fromMenu)
            return Destroy(Object());
    }
    Advance(dt);
    if (loop && currentTime >= fxLength)
        currentTime = 0;
}
