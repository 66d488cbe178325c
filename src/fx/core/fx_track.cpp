/*
 * Runs one track: it owns the template's instance, reads the events and fires them as time moves.
 * `SerializeEventsIn` fills `eventList` from the manager's cache or from the template's data.
 * `UpdateTrack` then keeps the last two times, and `ProcessEvent` compares them with each event's
 * span, so the size of a step does not matter for starting an event, and a step backwards rewinds
 * it.
 */
#include "fx/core/fx_track.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/assets/content_reader.h"
#include "engine/assets/instantiate.h"
#include "fx/core/fx_manager.h"

using base::Json;

namespace {

// Lets a template give one value in place of a list: 0.5 becomes [0.5]. Null stays null and so
// yields no events.
Json AsList(const Json& json)
{
    return json.IsArray() || json.IsNull() ? json : Json::Array({json});
}

Ptr<FXEvent> CreateEvent(std::string_view eventClass)
{
    const auto types = base::FindTypes(eventClass, typeid(FXEvent));
    return types.empty() || !types.front()->Create ? nullptr : types.front()->Create().As<FXEvent>();
}

}  // namespace

void FXTrack::Describe(base::Type<FXTrack>& type)
{
    type.Base<Component>()
        .OptionalField("srcPrefab", &FXTrack::srcPrefab)
        .Field("isActive", &FXTrack::isActive)
        .Field("transformInfo", &FXTrack::transformInfo)
        .Field("eventJson", &FXTrack::eventJson)
        .Field("at", &FXTrack::_mainEventTimes)
        .Field("with", &FXTrack::_mainEventKeys);
}

void FXTrack::Initialize()
{
    // A repeated call replaces the old instance instead of leaving two.
    ClearPrefab();
    if (srcPrefab)
        prefabInstance = Instantiate(srcPrefab);
}

void FXTrack::ClearPrefab()
{
    Destroy(std::exchange(prefabInstance, nullptr));
}

void FXTrack::UpdateTrack(float time)
{
    if (!isActive)
        return;
    lastTime = std::exchange(runningTime, time);
    // The count is read anew on each pass and the event is held by its own pointer, so an event
    // may change the list while it runs.
    for (int index = 0; index < eventList.Count(); ++index)
        ProcessEvent(Ptr(eventList[index]));
}

void FXTrack::ProcessEvent(const Ptr<FXEvent>& event)
{
    // Checked again for each event, because an earlier one in the same update may have switched
    // the track off.
    if (!isActive)
        return;
    const float start = event->TriggerTime;
    const float end = start + event->Duration;

    // A start at 0.5 is reached by the step from 0.4 to 0.6, but not by the next one, from 0.6 to
    // 0.7. The test for `lastTime <= 0` lets an event at 0 start too.
    const bool reachedStart = (lastTime < start || lastTime <= 0) && start <= runningTime;
    if (reachedStart && (runningTime != lastTime || (runningTime == 0 && !event->hasPlayedEvent))) {
        event->StartEvent();
        event->hasPlayedEvent = true;
    }
    // A step may jump over the whole span: with start 0.5 and duration 0.1, going from 0.4 to 0.7
    // starts and ends the event without an update.
    if (start <= runningTime && (event->Duration == FXEvent::Open || runningTime <= end))
        event->UpdateEvent(runningTime);
    if (event->Duration >= 0 && lastTime < end && end <= runningTime)
        event->EndEvent();
    // Going back from 0.6 to 0.4 passes a start at 0.5, so the event is reset and can start again.
    if (lastTime >= start && start > runningTime) {
        event->hasPlayedEvent = false;
        event->ResetEvent();
    }
}

void FXTrack::SerializeEventsIn(int trackIndex, std::string_view id)
{
    const Ref<FXManager> manager = FXManager::Instance();
    const std::string key = fmt::format("{}_{}", id, trackIndex);
    // Copies go both into and out of the cache, because events hold state of their own, such as
    // `hasPlayedEvent` and their track.
    if (manager->cachedEventList.Contains(key)) {
        eventList = manager->CloneCachedEventList(key, this);
        return;
    }

    eventList.Clear();
    const Json elements = EventElements();
    if (elements.IsNull())
        return;
    for (const Json& element : elements.Items())
        ReadEvent(element);
    manager->cachedEventList.Set(key, manager->CloneEventList(eventList, this));
}

void FXTrack::SerializeEventsOut()
{
    eventJson = FXEventSource(base::ToJson(eventList).Write());
    // The text now holds the events that `at` placed as well, so keeping the times would create
    // them twice at the next read.
    _mainEventTimes = {};
}

Ptr<FXEvent> FXTrack::AddEvent(std::string_view eventClass, int frame)
{
    const Ptr<FXEvent> event = CreateEvent(eventClass);
    if (event)
        Append(event, frame);
    return event;
}

void FXTrack::DeleteEvent(const Ptr<FXEvent>& event)
{
    // The pointer is captured by value, since `event` may refer to an entry of the very list that
    // is being changed.
    eventList.RemoveAll([deleted = event](const Ptr<FXEvent>& other) { return other == deleted; });
}

std::optional<float> FXTrack::NormalizedTime(float time) const
{
    if (!parentContainer || parentContainer->fxLength <= 0)
        return std::nullopt;
    return time / parentContainer->fxLength;
}

void FXTrack::FindContainer()
{
    parentContainer = GetComponent<FXBase>();
}

Json FXTrack::EventElements() const
{
    Json elements;
    const Json times = AsList(_mainEventTimes.ToJson());
    for (const Json& time : times.Items()) {
        // Each time gets its own copy of the `with` keys: `at` [0.2, 0.5] gives two events that
        // differ only in their trigger.
        Json& element = elements.Add(_mainEventKeys.ToJson());
        element.Set("eventId", MainEventId());
        element.Set("trigger", time);
        // The place also decides how `ReadEvent` reads the element: one with a file goes through
        // the content reader.
        element.SetPlace(time.File(), time.Line());
    }

    Json listed = eventJson.ToJson();
    if (listed.IsString())
        listed = listed.AsString().empty() ? Json() : Json::Parse(listed.AsString(), "eventJson");
    for (const Json& element : listed.Items())
        elements.Add(element);
    return elements;
}

void FXTrack::ReadEvent(const Json& element)
{
    const std::string eventClass = element.At("eventId").AsText();
    const Ptr<FXEvent> event = CreateEvent(eventClass);
    if (!event)
        return base::LogWarning("{} has an event of the unknown class \"{}\"", Object()->Name(), eventClass);

    // A misspelt key in a template is a mistake, but an editor's text may hold keys that the game has no use for.
    const base::TypeInfo& type = *event->FindType();
    if (element.File().empty())
        base::ReadJson(element, type.AddressIn(event.Get()), type);
    else
        engine::ContentReader().Read(element, type.AddressIn(event.Get()), type);
    // The keys are read and the track is set before `Initialize`, so that the event can rely on
    // both there.
    event->parentTrack = this;
    event->Initialize();
    eventList.Add(event);
}

void FXTrack::Append(const Ptr<FXEvent>& event, int frame)
{
    event->parentTrack = this;
    event->eventId = event->FindType()->Name();
    event->currentframe = frame;
    eventList.Add(event);
}
