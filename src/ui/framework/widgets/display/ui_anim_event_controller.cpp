/*
 * Broadcasts the event named in `EventString`; `TriggerEvent` is described by name along with the
 * field, so a clip can refer to it.
 */
#include "ui/framework/widgets/display/ui_anim_event_controller.h"

#include "base/type.h"
#include "core/game_events_manager.h"

namespace UI {

void UIAnimEventController::Describe(base::Type<UIAnimEventController>& type)
{
    type.Base<Component>()
        .Field("EventString", &UIAnimEventController::EventString)
        .Method("TriggerEvent", &UIAnimEventController::TriggerEvent);
}

void UIAnimEventController::TriggerEvent()
{
    // An empty name broadcasts nothing.
    if (!EventString.empty())
        GameEventsManager::Instance()->BroadcastMessage(EventString);
}

}  // namespace UI
