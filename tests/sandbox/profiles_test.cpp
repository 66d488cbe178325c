/*
 * Asks a back end in the same process for player profiles and checks that a rival's profile has
 * the shape of the account's own. The fixture signs in one guest, and each profile request then
 * carries that guest's token. Three known rivals are held against a table of expected values, and
 * a nickname that nobody has must bring an error and no result.
 */
#include "base/clock.h"
#include "platform/storage/folders.h"
#include "sandbox/back_end.h"
#include "sandbox/refusal.h"
#include "tests/support/guest_login.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using testing::ElementsAreArray;

// Comparing these for two records compares their shape: the values may differ, but a missing or
// extra key fails.
std::vector<std::string> KeysOf(const Json& record)
{
    return record.Members().Keys();
}

// Keeps the order of the rows, so that one matcher can check a field of the whole array, order
// included.
std::vector<Json> Column(const Json& rows, std::string_view key)
{
    std::vector<Json> column;
    for (const Json& row : rows.Items())
        column.push_back(row[key]);
    return column;
}

class SandboxProfiles : public testing::Test {
protected:
    SandboxProfiles()
    {
        // Host is a member and so is already built when this body runs, which lets the login go
        // through it.
        base::Clock::Simulate();
        Login = LogInNewGuest([this](Request request) { return Host.Serve(request).Envelope; });
    }

    Json Profile(const Json& nickname)
    {
        return Host
            .Serve({.Path = "/user/loadout",
                .Headers = Json::Object({{"qel-token", Login["headers"]["token"]}}),
                .Body = Json::Object({{"nickname", nickname}})})
            .Envelope;
    }

    BackEnd Host{{}, platform::Folders::Content()};
    Json Login;
};

TEST_F(SandboxProfiles, ARivalShowsWhatAnAccountShowsAndANicknameOfNobodyIsRefused)
{
    // The guest's own profile is the model for the shape. It is held by value, since the envelope
    // that Profile returns is gone after this statement.
    const Json account = Profile(Login["user"]["nickname"])["result"];
    struct Case {
        const char* Nickname;
        const char* Hero;
        int Level, League;
        const char* Guild;
        int Rank;
        std::vector<Json> Companions;
    };
    // Lastlight is the case of a player without a guild: an empty name goes with rank 0.
    const Case cases[] = {
        {"Cobble#9004", "tinman", 5, 2, "The Lamplighters", 1, {"comp_sorrel", "comp_tallow"}},
        {"Nettle#9001", "lion", 2, 1, "The Lamplighters", 4, {"comp_burr", "comp_tallow"}},
        {"Lastlight#9012", "jack", 30, 4, "", 0, {"comp_hart", "comp_morel"}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Nickname);
        const Json rival = Profile(expected.Nickname)["result"];
        EXPECT_EQ(KeysOf(rival), KeysOf(account));
        EXPECT_EQ(KeysOf(rival["user"]), KeysOf(account["user"]));
        EXPECT_EQ(rival["user"]["nickname"], expected.Nickname);
        EXPECT_EQ(rival["user"]["sel_chr"], expected.Hero);

        const Json& stat = rival["stat"];
        // This goes one way only: a rival's stat may have more keys than the account's, but may
        // lack none of them.
        for (const std::string& key : KeysOf(account["stat"]))
            EXPECT_TRUE(stat.Has(key)) << key;
        EXPECT_EQ(stat["level"], expected.Level);
        EXPECT_EQ(stat["league"], expected.League);
        EXPECT_EQ(stat["guild_id"], expected.Guild);
        EXPECT_EQ(stat["guild_status"], expected.Rank);
        // Compares two truths: the icon is empty exactly when the guild's name is.
        EXPECT_EQ(stat["guild_icon"] == "", std::string_view(expected.Guild).empty());

        // The innate card first, then those that it plays, all at the level that the arena gives its cards.
        const Json& hero = rival["character"];
        EXPECT_EQ(hero["gamedata_id"], expected.Hero);
        EXPECT_EQ(hero["level"], expected.Level);
        EXPECT_THAT(Column(hero["abilities"], "id"), ElementsAreArray(hero["sel_abilities"].Items()));
        // Each also passes on an empty list, so the size is checked before the levels are.
        EXPECT_GT(hero["abilities"].Size(), 2);
        // The division drops the remainder: level 5 gives cards of level 2, level 2 gives 1, and
        // level 30 gives 8.
        EXPECT_THAT(Column(hero["abilities"], "level"), testing::Each(Json(1 + expected.Level / 4)));
        EXPECT_THAT(Column(rival["companions"], "id"), ElementsAreArray(expected.Companions));
        EXPECT_THAT(Column(rival["companions"], "level"), testing::Each(Json(1 + expected.Level / 4)));

        EXPECT_EQ(rival["pvp"]["h_trophies"], stat["trophies"]);
        EXPECT_GT(rival["pvp"]["t_wins"].AsInt(), 0);
        EXPECT_FALSE(rival["rainbowroadcampaign"]["showstatus"].BoolOr(false));
    }

    const Json nobody = Profile("Nobody#0000");
    EXPECT_EQ(nobody["error"]["message"], "ID_ERROR_NO_SUCH_PLAYER");
    EXPECT_EQ(nobody["error"]["statusCode"], Status::NotFound);
    EXPECT_FALSE(nobody.Has("result"));
}

}  // namespace
}  // namespace sandbox
