#pragma once

#include "base/delegate.h"
#include "base/list.h"
#include "base/ordered_map.h"
#include "base/value.h"
#include "core/game_events_constants.h"

#include <string>
#include <string_view>

namespace QEL::Events {

/// The game-wide event bus, keyed by name. Listeners are called in the order they registered, inside the broadcast.
/// What a listener throws ends the broadcast and reaches the broadcaster. Main thread only.
class GameEventsManager : public base::Object {
public:
    using Listener = Delegate<>;
    using PayloadListener = Delegate<const base::Value&>;

    static Ref<GameEventsManager> Instance();

    /// A listener that is already registered is not added again. One whose owner is gone is skipped.
    void RegisterListener(std::string_view id, const Listener& listener);
    void RegisterListener(std::string_view id, const PayloadListener& listener);
    /// A listener that unregisters itself while it is called makes that broadcast miss the next listener.
    void UnregisterListener(std::string_view id, const Listener& listener);
    void UnregisterListener(std::string_view id, const PayloadListener& listener);

    /// `RegisterListener(id, this, &Hud::Refresh)`. A method that takes a `base::Value` is a payload listener.
    template<class Owner, class Method, class Class>
    void RegisterListener(std::string_view id, const Owner& owner, Method Class::* method)
    {
        RegisterListener(id, ListenerFor<Method, Class>(owner, method));
    }

    template<class Owner, class Method, class Class>
    void UnregisterListener(std::string_view id, const Owner& owner, Method Class::* method)
    {
        UnregisterListener(id, ListenerFor<Method, Class>(owner, method));
    }

    /// Calls the listeners without payload. Only if the name never had one, it calls the payload listeners instead.
    void BroadcastMessage(std::string_view id);
    /// Calls only the payload listeners.
    void BroadcastMessage(std::string_view id, const base::Value& config);

private:
    template<class Method, class Class>
    using ListenerFor = std::conditional_t<std::is_invocable_v<Method Class::*, Class*>, Listener, PayloadListener>;

    template<class Callback>
    void Register(List<Callback>& listeners, const Callback& listener);
    template<class Callback, class... Payload>
    void Call(const List<Callback>& listeners, const Payload&... payload);

    OrderedMap<std::string, List<Listener>> _actions;
    OrderedMap<std::string, List<PayloadListener>> _configActions;
    int _runningBroadcasts = 0;
};

}  // namespace QEL::Events

using QEL::Events::GameEventsManager;
