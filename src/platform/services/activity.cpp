/*
 * Records calls meant for the Android activity instead of making them; Ask takes its answer from
 * the settings, and ShowMessage also logs a warning.
 */
#include "platform/services/activity.h"

#include "base/log.h"
#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"

namespace platform::Activity {

void Call(std::string_view method)
{
    StandIn::Record("Activity.Call", method);
}

bool Ask(std::string_view method)
{
    StandIn::Record("Activity.Ask", method);
    // No is the answer when the setting gives none.
    return Settings::Get(fmt::format("activity.{}", method)).BoolOr(false);
}

void Launch(std::string_view pluginClass)
{
    StandIn::Record("Activity.Launch", pluginClass);
}

void ShowMessage(const std::string& title, const std::string& message)
{
    StandIn::Record("Activity.ShowMessage", base::Json::Array({title, message}));
    base::LogWarning("{} {}", title, message);
}

}  // namespace platform::Activity
