#pragma once

#include <filesystem>

/// Where the program keeps things. Safe on any thread.
namespace platform::Folders {

/// What must last: $XDG_DATA_HOME/zanth. Made when missing, for its owner alone.
std::filesystem::path Data();
/// What can be fetched again: $XDG_CACHE_HOME/zanth. Made likewise.
std::filesystem::path Cache();
/// The content that ships beside the program.
std::filesystem::path Content();

/// For --data-dir: puts the data in this folder and the cache in its "cache". Open preferences stay where they are
/// until `Preferences::Close`.
void SetDataDir(const std::filesystem::path& folder);

}  // namespace platform::Folders
