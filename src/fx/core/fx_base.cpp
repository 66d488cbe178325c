#include "fx/core/fx_base.h"

#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "fx/core/fx_globals.h"
#include "fx/tracks/fx_particle_track.h"

void FXBase::Describe(base::Type<FXBase>& type)
{
    type.Base<Component>()
        .Field("requiredAutoVisiblity", &FXBase::requiredAutoVisiblity)
        .AfterRead(&FXBase::CollectTracks);
}

void FXBase::InitializeAssets(int /*group*/)
{
    ForEachActiveTrack(&FXTrack::Initialize);
}

void FXBase::DestroyAssets()
{
    ForEachActiveTrack(&FXTrack::ClearPrefab);
}

void FXBase::Reset()
{
    ForEachActiveTrack(&FXTrack::Reset);
}

void FXBase::Stop()
{
    ForEachActiveTrack(&FXTrack::Stop);
}

void FXBase::Play()
{
    projectileIndex = 0;
    SetFXState(FXState::IDLE);
    SetFXState(FXState::PLAYING);
}

void FXBase::EmitEvent(std::string_view name, const base::Value& data)
{
    Notify(name, FXEventType::CUSTOM, data);
}

void FXBase::SerializeIn(std::string_view id)
{
    for (int index = 0; index < fxTrackList.Count(); ++index) {
        if (const Ref<FXTrack> track = fxTrackList[index]; track && track->IsActive())
            track->SerializeEventsIn(index, id);
    }
}

void FXBase::SerializeOut()
{
    ForEachTrack([](FXTrack& track) { track.SerializeEventsOut(); });
}

void FXBase::UpdateTrack(float time)
{
    ForEachTrack([time](FXTrack& track) { track.UpdateTrack(time); });
}

void FXBase::CleanUp()
{
    fxTrackList.RemoveAll([](const Ref<FXTrack>& track) { return !track; });
}

void FXBase::ClearInstances()
{
    ForEachTrack([](FXTrack& track) { track.ClearPrefab(); });
}

void FXBase::SetTimeScale(float ts)
{
    timeScale = ts;
    if (!FXGlobals::InGameProper())
        return;
    if (const Ref<BattleManager> battle = BattleManager::Instance())
        battle->SetBattleTimeScale(ts);
    else
        engine::Time::SetScale(ts);
}

void FXBase::OnDestroyed()
{
    DestroyAssets();
    for (const Ref<FXTrack>& track : fxTrackList)
        Destroy(track);
    listener = nullptr;
}

void FXBase::BeginTimeline()
{
    currentTime = 0;
    ForEachTrack([this](FXTrack& track) {
        if (!track.UsesPrefab())
            return;
        track.SetupAsset(targetEntity, false);
        if (const Ref<FXTransform> transform = track.InstanceComponent<FXTransform>()) {
            transform->SetEnabled(true);
            transform->transformInfo = track.transformInfo;
        }
    });
}

void FXBase::Advance(float dt)
{
    UpdateTrack(currentTime);
    currentTime += dt;
}

void FXBase::StopAllTracks()
{
    ForEachTrack([](FXTrack& track) { track.Stop(); });
}

void FXBase::Notify(std::string_view message, FXEventType type, const base::Value& data)
{
    if (listener)
        listener->SendMessage(message, New<FXEventPayload>(type, data));
}

bool FXBase::HasLiveParticles() const
{
    return fxTrackList.Any([](const Ref<FXTrack>& track) {
        const Ref<FXParticleTrack> particles = track.As<FXParticleTrack>();
        return particles && particles->IsActive() && particles->HasLifeLeft();
    });
}

/// Templates get no hooks, yet preloading reads their tracks.
void FXBase::CollectTracks()
{
    fxTrackList = GetComponents<FXTrack>();
    for (const Ref<FXTrack>& track : fxTrackList)
        track->parentContainer = this;
}

/// By index, because an event may reach code that changes the list.
void FXBase::ForEachTrack(base::FunctionRef<void(FXTrack&)> action)
{
    for (int index = 0; index < fxTrackList.Count(); ++index) {
        if (const Ref<FXTrack> track = fxTrackList[index])
            action(*track);
    }
}

void FXBase::ForEachActiveTrack(void (FXTrack::*action)())
{
    ForEachTrack([action](FXTrack& track) {
        if (track.IsActive())
            (track.*action)();
    });
}
