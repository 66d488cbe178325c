#pragma once

#include <string>
#include <string_view>

/// The app's own Android activity.
namespace platform::Activity {

void Call(std::string_view method);
/// Calls a method that answers yes or no. On the desktop the setting "activity.<method>" answers.
bool Ask(std::string_view method);
/// Hands the current activity to the static `Launch` of a plugin's class.
void Launch(std::string_view pluginClass);
/// A native dialog without buttons, which stays until the application ends.
void ShowMessage(const std::string& title, const std::string& message);

}  // namespace platform::Activity
