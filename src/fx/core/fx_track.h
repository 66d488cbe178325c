#pragma once

#include "fx/core/fx_event.h"
#include "fx/core/fx_event_source.h"
#include "fx/core/fx_transform.h"

/// One line of an effect's timeline: timed events, and often a template whose instance follows a bone of the target.
class FXTrack : public Component {
public:
    static void Describe(base::Type<FXTrack>& type);

    virtual bool UsesPrefab() const { return true; }
    virtual void Reset() { FindContainer(); }
    /// Makes a fresh instance of the template.
    virtual void Initialize();
    virtual void Stop() {}
    virtual void ClearPrefab();
    /// The track's chance to adjust the placement before it starts.
    virtual Ptr<FXTransformInfo> FinalizeTransformInfo(Ptr<FXTransformInfo> info) { return info; }
    virtual void ResetTrack() {}
    virtual void UpdateTrack(float time);

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }
    Ref<SceneObject> SrcPrefab() const { return srcPrefab; }
    Ref<SceneObject> PrefabInstance() const { return prefabInstance; }

    /// The T on the root of the instance, if there is one.
    template<class T>
    Ref<T> InstanceComponent() const
    {
        return prefabInstance ? prefabInstance->GetComponent<T>() : nullptr;
    }

    // Events.

    /// Fills `eventList` from the manager's cache, or else from the template. Throws when that is malformed.
    void SerializeEventsIn(int trackIndex, std::string_view id);
    void SerializeEventsOut();
    /// Starts, updates, ends or rewinds the event, as the last step of the track's time demands.
    void ProcessEvent(const Ptr<FXEvent>& event);
    /// Empty for a name that is no class of event.
    Ptr<FXEvent> AddEvent(std::string_view eventClass, int frame);
    void DeleteEvent(const Ptr<FXEvent>& event);

    template<class T>
    Ptr<T> AddEvent(int frame)
    {
        const Ptr<T> event = New<T>();
        Append(event, frame);
        return event;
    }

    /// The events of exactly that class.
    template<class T>
    List<Ptr<T>> GetEventsFromTrack() const
    {
        const auto isT = [](const Ptr<FXEvent>& event) { return event->IsExactly<T>(); };
        return eventList.FindAll(isT).Map([](const Ptr<FXEvent>& event) { return event.As<T>(); });
    }

    // Placement.

    /// Finds the bone or locator, and has the instance follow it from now on.
    void SetupAsset(const Ref<SceneObject>& root, bool ignoreTransformComponent);
    /// Finds the bone or locator, makes the instance its child, and applies the chosen parts of the placement once.
    void UpdateFromTransformInfo(
        const Ref<SceneObject>& root, bool position, bool rotation, bool scale, bool posOffset);
    void RefreshTransform(const Ref<SceneObject>& root, bool position, bool rotation, bool scale, bool posOffset);
    void RefreshBoneId(const Ref<SceneObject>& root, std::string bone);
    /// Restarts the instance's particles and places it.
    void AddAndEdit(const Ref<SceneObject>& root);

    Ref<FXBase> parentContainer;
    List<Ptr<FXEvent>> eventList;
    Ptr<FXTransformInfo> transformInfo = New<FXTransformInfo>();
    /// A list of events, or JSON text that holds one.
    FXEventSource eventJson;

protected:
    void OnCreated() override { FindContainer(); }
    void OnDestroyed() override { ClearPrefab(); }

    /// The class of the events that a template places with `at`.
    virtual std::string_view MainEventId() const { return {}; }
    bool HasMainEvents() const { return _mainEventTimes.IsGiven(); }
    /// The time as a share of the effect's length; empty while the effect has no length.
    std::optional<float> NormalizedTime(float time) const;

private:
    void FindContainer();
    /// The events that `at` places, then those of `eventJson`. Null when the template gives neither.
    base::Json EventElements() const;
    void ReadEvent(const base::Json& element);
    void Append(const Ptr<FXEvent>& event, int frame);

    Ref<SceneObject> FindBone(const Ref<SceneObject>& root) const;
    Ref<SceneObject> FindArenaParent() const;
    Ref<FXTransform> AddTransform();

    Ref<SceneObject> srcPrefab;
    Ref<SceneObject> prefabInstance;
    /// The times of the last two updates.
    float lastTime = 0;
    float runningTime = 0;
    bool isActive = true;
    FXEventSource _mainEventTimes;
    FXEventSource _mainEventKeys;
};
