#include "core/encrypted_player_prefs.h"

#include "base/numbers.h"
#include "engine/scene/random.h"
#include "platform/digest.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

#include <fmt/core.h>

#include <cmath>

namespace EncryptedPlayerPrefs {
namespace {

namespace Store = platform::Preferences;

constexpr char PRIVATE_KEY[] = "preference_checks.private_key";
constexpr char KEYS[] = "preference_checks.salts";
constexpr int SaltCount = 6;

constexpr char CheckSuffix[] = "_encryption_check";
constexpr char SaltSuffix[] = "_used_key";

std::string CheckValue(std::string_view type, int saltIndex, std::string_view value)
{
    const std::string privateKey = platform::Settings::GetString(PRIVATE_KEY);
    const base::Json salts = platform::Settings::Get(KEYS);
    if (salts.Size() != SaltCount)
        throw base::Error(fmt::format("The setting \"{}\" must list {} salts", KEYS, SaltCount));
    return Md5(fmt::format("{}_{}_{}_{}", type, privateKey, salts[saltIndex].AsText(), value));
}

std::string FloatText(float value)
{
    return base::ToText(std::floor(value * 1000));
}

/// Whether a stored value can be trusted. One that has no check value yet is, and `adopt` stores it with one.
bool Accept(const std::string& key, std::string_view type, std::string_view text, const std::function<void()>& adopt)
{
    if (Store::HasKey(key + CheckSuffix))
        return CheckEncryption(key, type, text);
    adopt();
    Save();
    return true;
}

}  // namespace

void SetInt(const std::string& key, int value)
{
    Store::SetInt(key, value);
    SaveEncryption(key, "int", base::ToText(value));
}

void SetFloat(const std::string& key, float value)
{
    Store::SetFloat(key, value);
    SaveEncryption(key, "float", FloatText(value));
}

void SetString(const std::string& key, std::string_view value)
{
    Store::SetString(key, value);
    SaveEncryption(key, "string", value);
}

int GetInt(const std::string& key, int defaultValue)
{
    const int value = Store::GetInt(key);
    return Accept(key, "int", base::ToText(value), [&] { SetInt(key, value); }) ? value : defaultValue;
}

float GetFloat(const std::string& key, float defaultValue)
{
    const float value = Store::GetFloat(key);
    return Accept(key, "float", FloatText(value), [&] { SetFloat(key, value); }) ? value : defaultValue;
}

std::string GetString(const std::string& key, std::string_view defaultValue)
{
    const std::string value = Store::GetString(key);
    return Accept(key, "string", value, [&] { SetString(key, value); }) ? value : std::string(defaultValue);
}

bool HasKey(const std::string& key)
{
    return Store::HasKey(key);
}

void DeleteKey(const std::string& key)
{
    Store::DeleteKey(key);
    Store::DeleteKey(key + CheckSuffix);
    Store::DeleteKey(key + SaltSuffix);
}

void Save()
{
    Store::Save();
}

std::string Md5(std::string_view strToEncrypt)
{
    return platform::Md5Hex(strToEncrypt);
}

void SaveEncryption(const std::string& key, std::string_view type, std::string_view value)
{
    const int saltIndex = engine::Random::Range(0, SaltCount);
    Store::SetString(key + CheckSuffix, CheckValue(type, saltIndex, value));
    Store::SetInt(key + SaltSuffix, saltIndex);
}

bool CheckEncryption(const std::string& key, std::string_view type, std::string_view value)
{
    const int saltIndex = Store::GetInt(key + SaltSuffix);
    if (saltIndex < 0 || saltIndex >= SaltCount)
        return false;
    return Store::GetString(key + CheckSuffix) == CheckValue(type, saltIndex, value);
}

}  // namespace EncryptedPlayerPrefs
