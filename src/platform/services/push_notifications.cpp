/*
 * Records the registration and answers with the id from the settings, or with an empty text when
 * there is none.
 */
#include "platform/services/push_notifications.h"

#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"

namespace platform::PushNotifications {

void Register(std::function<void(std::string id)> registered)
{
    StandIn::Record("PushNotifications.Register");
    StandIn::Answer([registered = std::move(registered)] { registered(Settings::Get("device.push_id").TextOr("")); });
}

}  // namespace platform::PushNotifications
