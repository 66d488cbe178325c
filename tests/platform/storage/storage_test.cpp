/*
 * Covers the storage helpers one at a time: whole-file writes, path checks, gzip, database
 * transactions and settings overrides. Much of it concerns failure, where a helper must throw or
 * return nothing and leave earlier data as it was.
 */
#include "platform/storage/database.h"
#include "platform/storage/files.h"
#include "platform/storage/gzip.h"
#include "platform/storage/settings.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_message.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Files, AreReplacedWholeAndLeaveNoDraftBehind)
{
    const TempFolder folder;
    WriteFile(folder / "b/c.txt", "first");
    // Shorter than the text before it, so any remains of the old content would show.
    WriteFile(folder / "b/c.txt", "2nd");
    WriteFile(folder / "a.txt", "");
    EXPECT_THROW(WriteFile(folder / "b", "a folder is in the way"), base::Error);

    EXPECT_EQ(ReadFile(folder / "b/c.txt"), "2nd");
    // The exact list also proves that the failed write above left no temporary file.
    EXPECT_EQ(ListFiles(folder.Path()), (std::vector{folder / "a.txt", folder / "b/c.txt"}));
    EXPECT_FALSE(TryReadFile(folder / "b"));
    EXPECT_THROW(ReadFile(folder / "missing"), base::Error);
}

TEST(Files, NamesFromOutsideStayInTheirFolder)
{
    // Two dots inside a name are harmless; as a whole path part they are refused, with backslashes
    // as well.
    EXPECT_EQ(PathInside("/data", "a/b..c"), "/data/a/b..c");
    for (const char* name : {"", "/etc/passwd", "..", "a/../../b", "a\\..\\b"})
        EXPECT_FALSE(PathInside("/data", name)) << name;
}

TEST(Gzip, UnpacksOnlyWholeDataOfBoundedSize)
{
    const std::string text(200'000, 'z');
    std::string packed = Gzip(text);
    ASSERT_TRUE(IsGzip(packed));
    EXPECT_EQ(Gunzip(packed), text);
    EXPECT_THROW(Gunzip(packed, text.size() - 1), base::Error);
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), base::Error);
    // A gzip stream ends in a four-byte checksum and a four-byte length, so the sixth byte from
    // the end belongs to the checksum.
    packed[packed.size() - 6] ^= 1;
    EXPECT_THROW(Gunzip(packed), base::Error);
}

TEST(Database, UndoesATransactionThatThrows)
{
    Database database = Database::InMemory();
    database.ExecuteScript("CREATE TABLE notes (text)");
    const auto add = [&](const char* text) { database.Execute("INSERT INTO notes VALUES (?)", {text}); };
    const auto addAndFail = [&] {
        add("undone");
        throw base::Error("stop");
    };
    EXPECT_THROW(database.Transact(addAndFail), base::Error);
    // The inner failure is caught inside the outer transaction, so it undoes only its own row and
    // the outer row is kept.
    database.Transact([&] {
        add("'); DROP TABLE notes; --");
        EXPECT_THROW(database.Transact(addAndFail), base::Error);
    });

    EXPECT_EQ(base::Json::ArrayOf(database.Query("SELECT text FROM notes")).Write(),
        R"([{"text":"'); DROP TABLE notes; --"}])");
}

TEST(Settings, CanBeOverriddenForOneRun)
{
    Settings::Override("made.up", 7);
    EXPECT_EQ(Settings::GetString("made.up"), "7");
    Settings::Reset();
    EXPECT_EQ(ThrownMessage([] { Settings::GetString("made.up"); }), "settings.yaml has no \"made.up\"");
}

}  // namespace
}  // namespace platform
