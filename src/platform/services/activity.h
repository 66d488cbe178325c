#pragma once

#include <string_view>

/// The app's own Android activity.
namespace platform::Activity {

void Call(std::string_view method);

}  // namespace platform::Activity
