#pragma once

#include "base/describe.h"
#include "fx/core/fx_event_attribute.h"

#include <string>

class FXBase;
class FXTrack;

/// Something that happens at a set time of a track.
class FXEvent : public base::Object {
public:
    static constexpr float FramesPerSecond = 30;
    /// The `Duration` of an event that time never ends.
    static constexpr float Open = -1;

    static void Describe(base::Type<FXEvent>& type);

    /// An event at time 0 starts twice: on the track's first update and on its second.
    virtual void StartEvent() {}
    /// On every update from its start to its end, with the track's time.
    virtual void UpdateEvent(float /*time*/) {}
    virtual void ScrubEvent(float /*time*/) {}
    virtual void EndEvent() {}
    /// The track's time went back to before the event.
    virtual void ResetEvent() {}
    /// The event was read from its track's JSON. A copy from the cache does not hear this.
    virtual void Initialize() {}

    /// The tracks that the event belongs on.
    virtual List<FXEventAttribute> Attributes() const = 0;

    int Frame() const { return currentframe; }
    /// Moves the trigger time too.
    void SetFrame(int frame);

    Ref<FXTrack> parentTrack;
    /// The name of the event's class.
    std::string eventId;
    int currentframe = 0;
    float TriggerTime = 0;
    float Duration = Open;
    /// It has started, and was not rewound since.
    bool hasPlayedEvent = false;

protected:
    /// The effect that the event's track belongs to, if there is one.
    Ref<FXBase> Effect() const;
};
