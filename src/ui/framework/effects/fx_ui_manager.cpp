/*
 * Keeps two lists, listeners under their IDs and destinations of flying effects, and passes each
 * request on to the entries that match. Both lists belong to the single manager that the first
 * call of Instance() creates. Whoever registers must also unregister, as the lists hold entries
 * until then.
 */
#include "ui/framework/effects/fx_ui_manager.h"

#include "ui/framework/effects/fx_ui_destination_controller.h"
#include "ui/framework/effects/fx_ui_listener.h"

namespace UI {

Ptr<FXUIManager> FXUIManager::Instance()
{
    static const Ptr<FXUIManager> _instance = New<FXUIManager>();
    return _instance;
}

void FXUIManager::RegisterListener(const Ref<FXUIListener>& listener)
{
    // A second registration is ignored, so the ID stored at the first one stays in force.
    if (!_listenerConfigs.Any([&listener](const ListenerConfig& entry) { return entry.FxListener == listener; }))
        _listenerConfigs.Add({listener->ID, listener});
}

void FXUIManager::UnregisterListener(const Ref<FXUIListener>& listener)
{
    _listenerConfigs.RemoveAll([&listener](const ListenerConfig& entry) { return entry.FxListener == listener; });
}

void FXUIManager::BroadcastToListeners(std::string_view id, FXEventType type)
{
    // The walk is over a copy, so a handler may register or unregister listeners meanwhile.
    for (const ListenerConfig& entry : List(_listenerConfigs)) {
        if (entry.ID == id && entry.FxListener)
            entry.FxListener->OnFXEvent(type);
    }
}

void FXUIManager::UnregisterFlyingFX(const Ref<FXUIDestinationController>& destination)
{
    // Only a destination that was on the list is stopped.
    if (_destControllers.Remove(destination))
        destination->StopEC();
}

void FXUIManager::PlayFlyingFX(FXFlyingType type, const Ref<FXUIOriginController>& origin)
{
    for (const Ref<FXUIDestinationController>& destination : List(_destControllers)) {
        if (destination && destination->FXType == type)
            destination->PlayFlyFX(origin);
    }
}

bool FXUIManager::IsFlyingFXPlaying() const
{
    return _destControllers.Any(
        [](const Ref<FXUIDestinationController>& destination) { return destination->IsPlaying(); });
}

}  // namespace UI
