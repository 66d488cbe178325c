/*
 * Keeps a badge in step with the stored notifications. It counts once on starting and again at
 * every `NOTIFICATIONS_UPDATED` broadcast, until it is destroyed. A recount goes through the
 * virtual `GetNotificationCount` and `CountText`, so a subclass can change what is counted or
 * shown and leave the refresh alone.
 */
#include "ui/framework/badges/notifications_listener_controller.h"

#include "base/type.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace QEL::Events {

void NotificationsListenerController::Describe(base::Type<NotificationsListenerController>& type)
{
    type.Base<Component>()
        .OptionalField("NotificationCount", &NotificationsListenerController::NotificationCount)
        .Field("NotificationObjects", &NotificationsListenerController::NotificationObjects)
        .Field("NotificationType", &NotificationsListenerController::NotificationType);
}

void NotificationsListenerController::OnStarted()
{
    // The broadcast tells only of later changes, so what is already stored has to be counted here.
    UpdateNotification();
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::NOTIFICATIONS_UPDATED, this, &NotificationsListenerController::UpdateNotification);
}

void NotificationsListenerController::OnDestroyed()
{
    GameEventsManager::Instance()->UnregisterListener(
        GameEventsConstants::NOTIFICATIONS_UPDATED, this, &NotificationsListenerController::UpdateNotification);
}

int NotificationsListenerController::GetNotificationCount() const
{
    // Counts entries whatever their data, so a type that keeps its seen entries needs
    // `CountUnseen` instead.
    return NotificationsManager::Instance()->GetNotificationsCountForType(NotificationType);
}

void NotificationsListenerController::UpdateNotification(const base::Value&)
{
    const int count = GetNotificationCount();
    for (const Ref<SceneObject>& object : NotificationObjects)
        object->SetActive(count > 0);
    // The number is optional: a badge may consist of its objects alone.
    if (NotificationCount)
        NotificationCount->SetText(CountText(count));
}

int NotificationsListenerController::CountEntries(Events::NotificationType type, const EntryTest& counts)
{
    int count = 0;
    for (const auto& [id, data] : NotificationsManager::Instance()->GetNotificationsForType(type))
        count += counts(id, data) ? 1 : 0;
    return count;
}

int NotificationsListenerController::CountUnseen(Events::NotificationType type)
{
    // Only data that is the bool `true` counts. Of three entries holding `true`, `false` and
    // nothing, the result is 1.
    return CountEntries(
        type, [](const std::string&, const base::Value& data) { return data.Is<bool>() && data.As<bool>(); });
}

}  // namespace QEL::Events
