/*
 * Checks that each stored preference is accepted only while it matches the check value kept beside
 * it. The tests write through Checked, then read or alter the raw entries through Store, where the
 * companions of a name end in _encryption_check and _used_key.
 */
#include "core/encrypted_player_prefs.h"

#include "platform/digest.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace Checked = EncryptedPlayerPrefs;
namespace Store = platform::Preferences;

TEST(EncryptedPlayerPrefs, ValuesSurviveARestartInFilesThatOnlyTheirOwnerCanRead)
{
    Checked::SetString("token", "secret");
    Checked::SetInt("level", -3);
    Checked::SetFloat("volume", 0.25f);
    Checked::Save();
    // Closing the store makes the reads below depend on what Save wrote to the files.
    Store::Close();

    EXPECT_EQ(Checked::GetString("token", "lost"), "secret");
    EXPECT_EQ(Checked::GetInt("level", 9), -3);
    EXPECT_EQ(Checked::GetFloat("volume", 9), 0.25f);

    using std::filesystem::perms;
    // A mode such as 0600 leaves nothing under this mask, while 0640 would leave the group's read
    // bit.
    for (const auto& file : std::filesystem::directory_iterator(platform::Folders::Data()))
        EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none) << file;
}

TEST(EncryptedPlayerPrefs, TheCheckValueIsMadeFromTheConfiguredKeys)
{
    platform::Settings::Override(
        "preference_checks", base::Json::ParseYaml("{private_key: key, salts: [s0, s1, s2, s3, s4, s5]}", "test"));
    Checked::SetFloat("volume", 0.0015f);

    // The index of the salt is stored with the value, so index 3 means s3. The digest then covers
    // type, private key, salt and value, and 0.0015 enters it as 1, a count of whole thousandths.
    const std::string salt = "s" + std::to_string(Store::GetInt("volume_used_key", -1));
    EXPECT_EQ(Store::GetString("volume_encryption_check"), platform::Md5Hex("float_key_" + salt + "_1"));
}

TEST(EncryptedPlayerPrefs, AnEditedEntryReadsAsTheDefaultAndStaysAsItIs)
{
    Checked::SetString("token", "secret");
    Store::SetString("token", "forged");
    EXPECT_EQ(Checked::GetString("token", "lost"), "lost");
    EXPECT_EQ(Store::GetString("token"), "forged");

    Checked::SetInt("level", 5);
    // The first index is valid but names the wrong salt, for example 0 after 5; the other two lie
    // just outside the six.
    for (const int saltIndex : {(Store::GetInt("level_used_key") + 1) % 6, 6, -1}) {
        Store::SetInt("level_used_key", saltIndex);
        EXPECT_EQ(Checked::GetInt("level", 9), 9) << saltIndex;
    }
}

TEST(EncryptedPlayerPrefs, AValueWithoutACheckIsAdoptedAndSaved)
{
    Store::SetString("token", "plain");
    EXPECT_EQ(Checked::GetString("token", "lost"), "plain");
    Store::Close();
    EXPECT_TRUE(Checked::CheckEncryption("token", "string", "plain"));

    // Deleting has to clear the companions as well. The read afterwards does not return the passed
    // default, and the key then counts as present again.
    Checked::DeleteKey("token");
    for (const char* entry : {"token", "token_encryption_check", "token_used_key"})
        EXPECT_FALSE(Store::HasKey(entry)) << entry;
    EXPECT_EQ(Checked::GetString("token", "lost"), "");
    EXPECT_TRUE(Checked::HasKey("token"));
}

}  // namespace
