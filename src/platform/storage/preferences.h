#pragma once

#include <string>
#include <string_view>

/// The player's small key-value store, kept in the data folder in a file that only its owner can read.
///
/// An entry is an integer, a float or a text; read as another type, it gives the fallback. Changes are seen at once
/// and reach the disk in `Save`. Main thread only.
namespace platform::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// When it returns true, all changes are on disk. A failure is logged, and the next call tries again.
bool Save();

/// Closes the file and drops what was not saved, as the end of the process would. The next use opens it again.
void Close();

}  // namespace platform::Preferences
