#pragma once

#include <functional>

/// Android's runtime permissions. On the desktop the setting "device.grants_storage" answers for the player.
namespace platform::Permissions {

void RequestExternalStorage(std::function<void(bool granted)> answer);
void OpenAppSettings();

}  // namespace platform::Permissions
