#pragma once

#include "fx/core/fx_base.h"

/// The base of an event that belongs on these classes of track.
template<class... Tracks>
class FXTrackEvent : public FXEvent {
public:
    List<FXEventAttribute> Attributes() const final { return {FXEventAttribute::On<Tracks>()...}; }

protected:
    /// What the track made of its template, if anything.
    Ref<SceneObject> Instance() const { return parentTrack ? parentTrack->PrefabInstance() : nullptr; }

    template<class T>
    Ref<T> InstanceComponent() const
    {
        return parentTrack ? parentTrack->InstanceComponent<T>() : nullptr;
    }
};
