/*
 * Checks what preferences keep across a save, a close and a new read, and how they behave when
 * their file is damaged or cannot be opened. The store is static, so a test closes it to make the
 * next access read the disk again.
 */
#include "platform/storage/preferences.h"

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/expected_error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path StoreFile()
{
    return Folders::Data() / "preferences.db";
}

TEST(Preferences, KeepWhatWasSavedAndOnlyThat)
{
    // The length is spelled out because a plain literal would end at the zero byte: one quote, one
    // zero and two bytes of UTF-8 make 4.
    const std::string awkward("'\0é", 4);
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetFloat("nan", NAN);
    Preferences::SetString("digits", "12");
    Preferences::SetString("empty", "");
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("deleted", 1);
    Preferences::Save();
    // The key is already in the file from the first save, so the second one has to remove it there
    // too.
    Preferences::DeleteKey("deleted");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);
    Preferences::Close();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    // A value of another type counts as absent: neither the float 2 nor the text "12" is
    // converted, and the fallback comes back.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_EQ(Preferences::GetInt("digits", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    Preferences::DeleteAll();
    Preferences::Save();
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("int"));
}

TEST(Preferences, AreClosedToOtherUsers)
{
    Preferences::SetInt("a", 1);
    Preferences::Save();
    EXPECT_EQ(fs::status(Folders::Data()).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(StoreFile()).permissions(), fs::perms(0600));
}

TEST(Preferences, SetEveryDamagedFileAside)
{
    Preferences::SetString("long", std::string(20'000, 'x'));
    Preferences::Save();
    // The second sample is cut from a real store whose long value alone passes 9000 bytes, so it
    // starts well and breaks off.
    const std::string damaged[] = {"This is no database at all.", ReadFile(StoreFile()).substr(0, 9000)};

    const ExpectedError error("are damaged");
    for (const std::string& bytes : damaged) {
        // Without closing first, the open store would not notice the bytes put in its place.
        Preferences::Close();
        WriteFile(StoreFile(), bytes);
        EXPECT_FALSE(Preferences::HasKey("long"));
        Preferences::SetInt("new", 1);
        EXPECT_TRUE(Preferences::Save());
    }
    // The += extends the file name itself, and the number rises so that a later damaged file does
    // not replace an earlier one.
    EXPECT_EQ(ReadFile(StoreFile() += ".damaged-1"), damaged[0]);
    EXPECT_EQ(ReadFile(StoreFile() += ".damaged-2"), damaged[1]);
}

TEST(Preferences, SayWhenTheyCannotBeSaved)
{
    // A folder under the file's name makes opening fail, yet the value set afterwards stays
    // readable in memory.
    fs::create_directory(StoreFile());
    const ExpectedError opening("cannot be opened");
    const ExpectedError saving("were not saved");
    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

}  // namespace
}  // namespace platform
