#include "core/messenger_internal.h"

#include "base/error.h"
#include "base/format.h"
#include "base/log.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/frame.h"

#include <map>

namespace MessengerInternal {
namespace {

using NameHash = int;
/// The target's serial number, which outlives it, and the message.
using Key = std::pair<uint64_t, NameHash>;

constexpr float SecondsBetweenDumps = 5;

/// A key is present only while it has handlers, which all have one signature.
std::map<Key, List<Handler>> s_EventRegistry;
OrderedMap<NameHash, List<Handler>> s_BroadcastEventRegistry;
float LastTime = 0;
List<NameHash> OrphanedMessages;

const engine::ShutdownStep ForgetHandlers{[] {
    s_EventRegistry.clear();
    s_BroadcastEventRegistry.Clear();
    LastTime = 0;
    OrphanedMessages.Clear();
}};

/// FNV-1a.
NameHash Hash(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (const unsigned char byte : name)
        hash = (hash ^ byte) * 16777619u;
    return static_cast<NameHash>(hash);
}

Ref<Component> BoundComponent(const Handler& handler)
{
    return dynamic_cast<Component*>(handler.Callback->Owner().Owner());
}

void RequireSameSignature(const List<Handler>& handlers, const Handler& handler, NameHash name, std::string_view error)
{
    const std::string_view current = handlers.front().Signature;
    if (current != handler.Signature)
        throw base::Error(Format(error, name, base::TypeNameIn(current), base::TypeNameIn(handler.Signature)));
}

// Takes a copy of the list, which the handlers may change.
void Deliver(const Delivery& delivery, NameHash name, const List<Handler> handlers)
{
    for (const Handler& handler : handlers) {
        if (handler.Signature != delivery.Signature) {
            throw base::Error(Format(
                "Broadcasting message {0} but listeners have a different signature than the broadcaster.", name));
        }
        delivery.Call(*handler.Callback);
    }
}

}  // namespace

void OnListenerAdding(const Ref<SceneObject>& target, std::string_view eventName, const Handler& handler)
{
    const NameHash name = Hash(eventName);
    List<Handler>& handlers = s_EventRegistry[{target.Serial(), name}];
    if (!handlers.IsEmpty()) {
        RequireSameSignature(handlers, handler, name,
            "Attempting to add listener with inconsistent signature for event {0}.  Current listeners have type {1} "
            "and listener being added has type {2}.");
    }
    handlers.Add(handler);
    s_BroadcastEventRegistry[name].AddUnique(handler);
}

void OnListenerRemoving(const Ref<SceneObject>& target, std::string_view eventName, const Handler& handler)
{
    const NameHash name = Hash(eventName);
    const auto entry = s_EventRegistry.find({target.Serial(), name});
    if (entry == s_EventRegistry.end())
        throw base::Error(Format("Attempting to remove listener for unknown event {0}.", name));

    List<Handler>& handlers = entry->second;
    if (handlers.All([](const Handler& stored) { return *stored.Callback == base::DelegateCore(); }))
        throw base::Error(Format("Attempting to remove listener for event {0} but current listener is null.", name));
    RequireSameSignature(handlers, handler, name,
        "Attempting to remove listener with inconsistent signature for event {0}.  Current listeners have type {1} "
        "and listener being removed has type {2}.");

    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend())
        handlers.erase(std::next(last).base());
    if (handlers.IsEmpty())
        s_EventRegistry.erase(entry);
    s_BroadcastEventRegistry[name].Remove(handler);
}

bool Broadcast(
    const Ref<SceneObject>& target, std::string_view eventName, const Delivery& delivery, bool ignoreChildren)
{
    if (!target)
        return false;

    const NameHash name = Hash(eventName);
    const auto entry = s_EventRegistry.find({target.Serial(), name});
    const bool hasHandler = entry != s_EventRegistry.end();
    if (hasHandler)
        Deliver(delivery, name, entry->second);

    if (!ignoreChildren && target) {
        for (const Ref<SceneObject>& child : target->Children())
            Broadcast(child, eventName, delivery, false);
    }
    return hasHandler;
}

bool BroadcastToAllListeners(std::string_view eventName, const Delivery& delivery)
{
    const NameHash name = Hash(eventName);
    const List<Handler> live = s_BroadcastEventRegistry.Get(name).FindAll([](const Handler& handler) {
        const Ref<Component> component = BoundComponent(handler);
        return component && component->IsEnabled();
    });
    Deliver(delivery, name, live);
    return !live.IsEmpty();
}

void ShowDebugInfo(bool useTime)
{
    if (useTime && engine::Time::Now() - LastTime <= SecondsBetweenDumps)
        return;

    int total = 0;
    for (const auto& [name, handlers] : s_BroadcastEventRegistry) {
        total += handlers.Count();
        for (const Handler& handler : handlers) {
            if (const Ref<Component> component = BoundComponent(handler)) {
                base::LogInfo("Listener({}):{}", component->Object()->Path(), name);
            } else {
                base::LogWarning("NULL THING:{}", name);
                OrphanedMessages.AddUnique(name);
            }
        }
    }
    base::LogInfo("MSGS:{}", total);
    LastTime = engine::Time::Now();
}

}  // namespace MessengerInternal
