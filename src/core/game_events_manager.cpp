#include "core/game_events_manager.h"

#include "engine/scene/frame.h"

namespace QEL::Events {
namespace {

Ptr<GameEventsManager> _instance;

const engine::ShutdownStep ForgetListeners{[] { _instance = nullptr; }};

}  // namespace

Ref<GameEventsManager> GameEventsManager::Instance()
{
    if (!_instance)
        _instance = New<GameEventsManager>();
    return _instance;
}

template<class Callback>
void GameEventsManager::Register(List<Callback>& listeners, const Callback& listener)
{
    // Listeners whose owners are gone would pile up, but taking them out must not shift a list that is being walked.
    if (_runningBroadcasts == 0)
        listeners.RemoveAll([](const Callback& entry) { return !entry; });
    listeners.AddUnique(listener);
}

template<class Callback, class... Payload>
void GameEventsManager::Call(const List<Callback>& listeners, const Payload&... payload)
{
    struct Running {
        ~Running() { --Count; }
        int& Count;
    };
    const Running running{++_runningBroadcasts};

    // By position and over the live list: a listener that is added meanwhile hears this broadcast too.
    for (int i = 0; i < listeners.Count(); ++i)
        listeners[i](payload...);
}

void GameEventsManager::RegisterListener(std::string_view id, const Listener& listener)
{
    Register(_actions[id], listener);
}

void GameEventsManager::RegisterListener(std::string_view id, const PayloadListener& listener)
{
    Register(_configActions[id], listener);
}

void GameEventsManager::UnregisterListener(std::string_view id, const Listener& listener)
{
    if (List<Listener>* listeners = _actions.Find(id))
        listeners->Remove(listener);
}

void GameEventsManager::UnregisterListener(std::string_view id, const PayloadListener& listener)
{
    if (List<PayloadListener>* listeners = _configActions.Find(id))
        listeners->Remove(listener);
}

void GameEventsManager::BroadcastMessage(std::string_view id)
{
    if (const List<Listener>* listeners = _actions.Find(id))
        Call(*listeners);
    else
        BroadcastMessage(id, nullptr);
}

void GameEventsManager::BroadcastMessage(std::string_view id, const base::Value& config)
{
    if (const List<PayloadListener>* listeners = _configActions.Find(id))
        Call(*listeners, config);
}

}  // namespace QEL::Events
