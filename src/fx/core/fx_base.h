#pragma once

#include "base/function_ref.h"
#include "fx/core/fx_track.h"

/// The root of an effect. It drives the tracks on its object with its clock, and tells a listener what happens.
/// docs/effects.md has the format of the templates.
class FXBase : public Component {
public:
    enum class FXState { IDLE, PLAYING, WAIT_AFTER_PLAYING };
    enum class FXEventType { END, HIT, CUSTOM };

    /// The argument, as a `Ptr`, of every message to the listener.
    class FXEventPayload : public base::Object {
    public:
        explicit FXEventPayload(FXEventType type, base::Value data = {})
            : eventType(type)
            , val(std::move(data))
        {
        }

        FXEventType EventType() const { return eventType; }
        /// Nothing for END, a `Ptr<FXHitData>` for HIT, and the sender's value for CUSTOM.
        const base::Value& EventData() const { return val; }

    private:
        FXEventType eventType;
        base::Value val;
    };

    static void Describe(base::Type<FXBase>& type);

    virtual void SetFXState(FXState /*state*/) {}
    /// Has the tracks instantiate their templates.
    virtual void InitializeAssets(int group);
    virtual void DestroyAssets();
    virtual void Reset();
    virtual bool HasFinished() const { return true; }
    virtual void Stop();
    virtual void Play();
    virtual void UpdateState(float dt) = 0;

    /// The listener hears "OnFXEvent" when the effect has finished, and from a move "OnFXHitEvent".
    void RegisterListener(const Ref<SceneObject>& object) { listener = object; }
    void EmitEvent(std::string_view name, const base::Value& data);

    /// Has the tracks read their events, which are cached under the effect's id.
    void SerializeIn(std::string_view id);
    void SerializeOut();

    void UpdateTrack(float time);
    /// Forgets the tracks that were destroyed.
    void CleanUp();
    void ClearInstances();

    template<class T>
    void ClearInstances()
    {
        for (const Ref<T>& track : GetTracksOfType<T>())
            track->ClearPrefab();
    }

    /// The tracks of exactly that class.
    template<class T>
    List<Ref<T>> GetTracksOfType() const
    {
        List<Ref<T>> found;
        for (const Ref<FXTrack>& track : fxTrackList) {
            if (track && track->IsExactly<T>())
                found.Add(track.As<T>());
        }
        return found;
    }

    float CurrentTime() const { return currentTime; }
    void EnablePreview(bool enable) { preview = enable; }
    bool IsPreview() const { return preview; }
    /// Which of a move's hits the next projectile is for.
    int ProjectileIndex() const { return projectileIndex; }
    void AdvanceProjectileIndex() { ++projectileIndex; }
    /// Slows or hurries the whole battle, or the engine when there is none.
    void SetTimeScale(float ts);

    /// What the effect plays on.
    Ref<SceneObject> targetEntity;
    /// The tracks on the object, in the template's order.
    List<Ref<FXTrack>> fxTrackList;
    Ref<SceneObject> listener;
    FXState currentState = FXState::IDLE;
    float fxLength = -1;
    float timeScale = 1;
    /// What the tracks show is hidden whenever the figure is.
    bool requiredAutoVisiblity = false;

protected:
    void OnDestroyed() override;

    /// Rewinds the clock, and puts what the tracks show on the target.
    void BeginTimeline();
    /// Updates the tracks with the clock as it stands, and only then moves it on.
    void Advance(float dt);
    /// Inactive tracks too.
    void StopAllTracks();
    void NotifyEnd() { Notify("OnFXEvent", FXEventType::END); }
    void Notify(std::string_view message, FXEventType type, const base::Value& data = {});
    bool HasLiveParticles() const;

    float currentTime = 0;

private:
    void CollectTracks();
    void ForEachTrack(base::FunctionRef<void(FXTrack&)> action);
    void ForEachActiveTrack(void (FXTrack::*action)());

    bool preview = false;
    int projectileIndex = 0;
};

DESCRIBE_ENUM(FXBase::FXState, IDLE, PLAYING, WAIT_AFTER_PLAYING);
DESCRIBE_ENUM(FXBase::FXEventType, END, HIT, CUSTOM);
