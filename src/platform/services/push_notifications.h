#pragma once

#include <functional>
#include <string>

namespace platform::PushNotifications {

/// Starts the service, which reports the id by which the back end can reach this device.
void Register(std::function<void(std::string id)> registered);

}  // namespace platform::PushNotifications
