#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The file's bytes. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
std::optional<std::string> TryReadFile(const std::filesystem::path& file);

/// Writes, syncs and renames, so that a crash leaves the old file or the new one, whole. Makes missing folders; only
/// the owner can read the file. Throws when it fails.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The files in a folder and below it, sorted by path; with an extension (".yaml"), only those. None when it is
/// missing.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});

/// Joins a name from outside to a folder. Gives nothing when it could lead elsewhere: it is empty or absolute, or has
/// a ".." segment.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

/// Makes the folder when it is missing. One that is made here is open to its owner alone.
void MakePrivateFolder(const std::filesystem::path& folder);
/// Makes an empty file when it is missing, and closes it to everyone but its owner.
void MakePrivateFile(const std::filesystem::path& file);

}  // namespace platform
