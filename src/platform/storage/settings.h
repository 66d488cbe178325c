#pragma once

#include "base/json.h"

#include <string>
#include <string_view>

/// The addresses and keys of a deployment, from content/settings.yaml. A path names nested keys: "server.url".
/// Safe on any thread.
namespace platform::Settings {

/// Null when there is no such setting.
base::Json Get(std::string_view path);
/// Throws, naming the setting, when it is missing.
std::string GetString(std::string_view path);

/// Replaces a setting for this run, for the command line and for tests.
void Override(std::string_view path, base::Json value);
/// Forgets the overrides. The file is read again at the next use.
void Reset();

}  // namespace platform::Settings
