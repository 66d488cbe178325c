#pragma once

#include "core/messenger_internal.h"

/// A bus of messages that are addressed to a scene object. `Args` are the handlers' argument types:
///
///     Messenger<bool>::AddListener(Object(), "SetIsFullScreen", {this, &Options::SetIsFullScreen});
///     Messenger<>::Broadcast(jukebox, "Restart");
///
/// Mixing argument types under one name on one object throws. Main thread only.
template<class... Args>
class Messenger {
public:
    using Callback = Delegate<Args...>;

    /// A handler that is added twice runs twice.
    static void AddListener(const Ref<SceneObject>& target, std::string_view eventName, const Callback& handler)
    {
        MessengerInternal::OnListenerAdding(target, eventName, Erase(handler));
    }

    /// Throws when the target has no handler of that name.
    static void RemoveListener(const Ref<SceneObject>& target, std::string_view eventName, const Callback& handler)
    {
        MessengerInternal::OnListenerRemoving(target, eventName, Erase(handler));
    }

    /// Reaches the target, then its descendants depth first. Says whether the target itself had a handler.
    static bool Broadcast(
        const Ref<SceneObject>& target, std::string_view eventName, Args... args, bool ignoreChildren = false)
    {
        return MessengerInternal::Broadcast(target, eventName, Deliver(args...), ignoreChildren);
    }

    /// Reaches the handlers of enabled components, whatever their target. Says whether there were any.
    static bool BroadcastToAllListeners(std::string_view eventName, Args... args)
    {
        return MessengerInternal::BroadcastToAllListeners(eventName, Deliver(args...));
    }

    static void ShowDebugInfo() { MessengerInternal::ShowDebugInfo(false); }

private:
    static MessengerInternal::Handler Erase(const Callback& handler)
    {
        return {New<Callback>(handler), base::SignatureOf<Callback>()};
    }

    static MessengerInternal::Delivery Deliver(Args&... args)
    {
        const auto call
            = [&args...](const base::DelegateCore& callback) { static_cast<const Callback&>(callback)(args...); };
        return {call, base::SignatureOf<Callback>()};
    }
};
