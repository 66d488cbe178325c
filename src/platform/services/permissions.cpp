/*
 * Records both calls, and answers the storage request from a setting that is read when the answer
 * runs and counts as granted when absent.
 */
#include "platform/services/permissions.h"

#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"

namespace platform::Permissions {

void RequestExternalStorage(std::function<void(bool granted)> answer)
{
    StandIn::Record("Permissions.RequestExternalStorage");
    StandIn::Answer([answer = std::move(answer)] { answer(Settings::Get("device.grants_storage").BoolOr(true)); });
}

void OpenAppSettings()
{
    StandIn::Record("Permissions.OpenAppSettings");
}

}  // namespace platform::Permissions
