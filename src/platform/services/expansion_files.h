#pragma once

#include <filesystem>
#include <optional>

/// The store's expansion files, which hold what does not fit into the app's package. On the desktop all content lies
/// beside the program, so fetching only leaves an empty file in the data folder.
namespace platform::ExpansionFiles {

/// None when external storage is unavailable.
std::optional<std::filesystem::path> Folder();
/// Where the main file of this version belongs, whether it is there or not.
std::filesystem::path MainFilePath(const std::filesystem::path& folder);
/// None while it is missing.
std::optional<std::filesystem::path> FindMainFile(const std::filesystem::path& folder);
/// Starts the download. Nothing reports its end.
void Fetch();

}  // namespace platform::ExpansionFiles
