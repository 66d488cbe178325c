#include "platform/services/push_notifications.h"

#include "base/not_built.h"

namespace platform::PushNotifications {

void Register(std::function<void(std::string id)> registered)
{
    NOT_BUILT();
    registered("");
}

}  // namespace platform::PushNotifications
