#pragma once

#include "platform/net/http_message.h"

#include <filesystem>
#include <optional>

/// Stands in for the hosts of pictures and data files, from the folder content/server.
namespace sandbox::HostedFiles {

/// "/files/NAME" is that file, "/assets/android/BUILD/NAME" the one in "data" whatever the build, and
/// "/qel-gamedata/news/NAME.jpg" is drawn from "news/NAME.svg". Gives nothing for any other path.
std::optional<platform::HttpResponse> Serve(const std::filesystem::path& folder, std::string_view path);

}  // namespace sandbox::HostedFiles
