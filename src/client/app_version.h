#pragma once

#include <string_view>

namespace AppVersion {

/// Sent with every request, and picks the server in the configuration document.
inline constexpr std::string_view APP_VERSION = "v3.2.2";

}  // namespace AppVersion
