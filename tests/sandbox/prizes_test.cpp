/*
 * Checks the prize letters that follow an event week or a season. Tests write climbs, guilds and
 * trophies straight into the accounts through Host.Run, move the back end's time with SetNow and
 * then read the mail through Letters. The order matters: what earns a prize must be in place
 * before the time moves past the end.
 */
#include "base/clock.h"
#include "platform/storage/folders.h"
#include "sandbox/back_end.h"
#include "sandbox/event_weeks.h"
#include "sandbox/guild.h"
#include "tests/support/guest_login.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

// In seconds, 604800.
constexpr double Week = 7 * 24 * 3600;

/// Three players, who look at their mail when a week of the event or a season is over.
class SandboxPrizes : public testing::Test {
protected:
    struct Account {
        std::string Id;
        Json Token;
    };

    SandboxPrizes()
    {
        base::Clock::Simulate();
        for (Account* account : {&Ann, &Bob, &Eve}) {
            const Json login = LogInNewGuest([this](Request request) { return Host.Serve(request).Envelope; });
            *account = {login["user"]["_id"].AsString(), login["headers"]["token"]};
        }
    }

    Json Ask(const Account& who, std::string path, Json body = Json::Object())
    {
        return Host.Serve({.Path = std::move(path), .Headers = Json::Object({{"qel-token", who.Token}}), .Body = body})
            .Envelope;
    }

    /// The letters of a kind.
    Json Letters(const Account& who, std::string_view type)
    {
        Json letters = Json::Array();
        const Json answer = Ask(who, "/gifts");
        for (const Json& gift : answer["result"].Items()) {
            // A letter without a type reads as empty text and is passed over.
            if (gift["type"].TextOr("") == type)
                letters.Add(gift);
        }
        return letters;
    }

    // Replaces the whole event section with a climb in the week that EventWeeks lists first at the
    // present time. With 0 waves the account has the week's id but has won nothing.
    void Climb(const Account& who, int waves)
    {
        Host.Run(who.Id, [waves](Call& call) {
            call.Me().Section("event") = Json::Object({{"id", EventWeeks(call)[0]["_id"]}, {"wavescompleted", waves}});
        });
    }

    void FoundGuild(const Account& who, const std::string& name)
    {
        Host.Run(who.Id, [&name](Call& call) { Guild::Found(call, Json::Object({{"_id", name}})); });
    }

    static Json Prisms(int amount) { return Json::Object({{"k", "pc"}, {"v", amount}}); }

    BackEnd Host{{}, platform::Folders::Content()};
    Account Ann;
    Account Bob;
    Account Eve;
};

TEST_F(SandboxPrizes, AnEventWeekMailsEachClimbersPlaceOnceWhenItIsOver)
{
    FoundGuild(Ann, "Lanterns");
    Climb(Ann, 3);
    Climb(Bob, 5);
    Climb(Eve, 0);
    EXPECT_EQ(Letters(Ann, "rainbow_road").Size(), 0) << "the week still runs";

    // A whole week on from any moment of the running week lies past its end.
    Host.SetNow(Host.Now() + Week);
    const Json ann = Letters(Ann, "rainbow_road");
    ASSERT_EQ(ann.Size(), 1);
    // Second of two climbers; the only guild that climbed is first.
    EXPECT_EQ(ann[0]["orig_items"], Json::Array({Prisms(350), Prisms(250)}));
    EXPECT_EQ(ann[0]["payload"], Json::Object({{"user_rank", 2}, {"guild_rank", 1}}));
    EXPECT_EQ(Letters(Ann, "rainbow_road").Size(), 1) << "once";

    // Bob looks later, and Ann's climb still counts, though she has moved on.
    Host.Run(Ann.Id, [](Call& call) { EXPECT_FALSE(call.Me().Section("event").Has("id")); });
    // Bob has no guild, so his letter holds the solo prize alone and its payload has no
    // guild_rank.
    const Json bob = Letters(Bob, "rainbow_road");
    ASSERT_EQ(bob.Size(), 1);
    EXPECT_EQ(bob[0]["orig_items"], Json::Array({Prisms(500)}));
    EXPECT_EQ(bob[0]["payload"], Json::Object({{"user_rank", 1}}));

    // Eve's climb of 0 waves does not count among the climbers either: Ann was second of two.
    EXPECT_EQ(Letters(Eve, "rainbow_road").Size(), 0) << "no prize without a won wave";

    const Json claimed = Ask(Ann, "/gifts/claim", Json::Object({{"gift_uid", ann[0]["_uid"]}}));
    // The claim pays both parts of the letter, 350 + 250.
    EXPECT_EQ(claimed["stat"]["prism"], 600);
}

TEST_F(SandboxPrizes, ASeasonIsMailedWhenTheMailIsReadWithTheGuildsPlaceAndPrize)
{
    // The end has to be read while the season runs, as the test moves the time by it.
    const double end = Ask(Ann, "/user/pvpInfo")["result"]["pvp_info_result"]["end_time"].AsDouble();
    FoundGuild(Ann, "Lanterns");
    Host.Run(Ann.Id, [](Call& call) { call.Me().Stat().Set("trophies", 2000); });
    Host.SetNow(end + 1);

    // No other request comes between the end of the season and this one, so reading the mail is
    // enough to bring the letter.
    const Json letters = Letters(Ann, "pvp_seasons");
    ASSERT_EQ(letters.Size(), 1);
    const Json& payload = letters[0]["payload"];
    EXPECT_EQ(payload["user_rank"], 1);
    // A missing place reads as 0 and fails the check below.
    const int guildRank = payload["guild_rank"].IntOr(0);
    EXPECT_GT(guildRank, 0);
    // The solo prize of rank 1, the trophies' prize of 700 and more, then the guild's prize for its place.
    Json expected = Json::Array({Json::Object({{"k", "hc"}, {"v", 300}}), Json::Object({{"k", "comp_hart"}, {"v", 3}}),
        Json::Object({{"k", "evo_pearl_moon"}, {"v", 2}}), Json::Object({{"k", "sc"}, {"v", 5000}}),
        Json::Object({{"k", "gem_dust"}, {"v", 60}})});
    const Json& items = letters[0]["orig_items"];
    // At least one item of the guild's prize must follow the five listed. This has to be an
    // assertion that stops the test, because the loop below reads items by index.
    ASSERT_GT(items.Size(), expected.Size());
    // Compares the first five only, since what comes after them depends on the guild's place,
    // which the test does not fix.
    for (size_t item = 0; item < expected.Size(); ++item)
        EXPECT_EQ(items[item], expected[item]) << item;
    EXPECT_EQ(Letters(Ann, "pvp_seasons").Size(), 1) << "once";
}

}  // namespace
}  // namespace sandbox
