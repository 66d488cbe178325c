#pragma once

#include <string>
#include <string_view>

/// Preferences that must not be edited by hand. Each is stored beside a keyed check value, and reads as the caller's
/// default when the two do not match. They are kept secret by the store's file, which only its owner can read.
///
/// A value without a check value is accepted and given one; so a key that was never written reads as 0 or the empty
/// text, not as the default. Main thread only.
namespace EncryptedPlayerPrefs {

/// The setters do not save the store.
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string_view value);

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, std::string_view defaultValue = {});

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void Save();

std::string Md5(std::string_view strToEncrypt);
/// Write and verify the check value of a value's text; `type` is "int", "float" or "string".
void SaveEncryption(const std::string& key, std::string_view type, std::string_view value);
bool CheckEncryption(const std::string& key, std::string_view type, std::string_view value);

}  // namespace EncryptedPlayerPrefs
