#pragma once

#include "base/delegate.h"
#include "base/type_name.h"
#include "engine/scene/scene_object.h"

#include <functional>
#include <string_view>

/// The one registry behind every form of `Messenger`. It tells argument types apart by their signature texts.
namespace MessengerInternal {

struct Handler {
    bool operator==(const Handler& other) const { return Signature == other.Signature && *Callback == *other.Callback; }

    Ptr<base::DelegateCore> Callback;
    std::string_view Signature;
};

/// A message's arguments, ready to be given to callbacks of the same signature.
struct Delivery {
    std::function<void(const base::DelegateCore&)> Call;
    std::string_view Signature;
};

void OnListenerAdding(const Ref<SceneObject>& target, std::string_view eventName, const Handler& handler);
void OnListenerRemoving(const Ref<SceneObject>& target, std::string_view eventName, const Handler& handler);

bool Broadcast(
    const Ref<SceneObject>& target, std::string_view eventName, const Delivery& delivery, bool ignoreChildren);
bool BroadcastToAllListeners(std::string_view eventName, const Delivery& delivery);

/// Logs every handler; with `useTime`, at most once in five seconds.
void ShowDebugInfo(bool useTime);

}  // namespace MessengerInternal
