/*
 * Checks how many places each row of a leaderboard has risen or fallen since it was last shown.
 * Each step passes a board as a string of letters to a fresh diff object, so whatever carries over
 * between steps has gone through the stored preferences. The change is the old place minus the new
 * one, so rising is positive.
 */
#include "ui/screens/social/leaderboards/leaderboard_diff.h"

#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "platform/storage/preferences.h"
#include "tests/support/gamedata_test.h"

using UI::LeaderboardType;
using Changes = std::vector<int>;

class LeaderboardDiffTest : public GamedataTest {
protected:
    // It contains the user id set in the constructor below, so the two have to match.
    static constexpr auto Key = "5a1fLEADERBOARD_CACHE_USER_GLOBALPVP";

    LeaderboardDiffTest() { ClientManager::Instance()->User()->Id = "5a1f"; }

    /// One letter a player, from the first place down; a space has no id. Only the preferences remember anything.
    static Changes Show(std::string_view players, bool global = true, LeaderboardType type = LeaderboardType::PVP)
    {
        List<Ptr<UserLeaderboardInfo>> rows;
        for (const char name : players)
            rows.Add(Make<UserLeaderboardInfo>(
                fmt::format("{{id: '{}', rank: {}}}", name == ' ' ? "" : std::string{name}, rows.Count() + 1)));
        UI::LeaderboardDiff().GetChangeForUsers(global, rows, type);

        Changes changes;
        for (const auto& row : rows)
            changes.push_back(row->PositionChange);
        return changes;
    }
};

TEST_F(LeaderboardDiffTest, AMovementIsShownUntilTheNext)
{
    EXPECT_EQ(Show("AB"), (Changes{0, 0}));
    EXPECT_EQ(Show("BA"), (Changes{1, -1}));
    platform::Preferences::Close();
    EXPECT_EQ(platform::Preferences::GetString(Key),
        R"({"B":{"Position":1,"PositionChange":1},"A":{"Position":2,"PositionChange":-1}})");
    EXPECT_EQ(Show(""), Changes{});
    // An unchanged board repeats its last movement instead of falling to zero, and the empty board
    // before it has wiped nothing.
    EXPECT_EQ(Show("BA"), (Changes{1, -1}));
    // The order differs now, so B, still first, drops to 0. Two players were remembered, so
    // newcomers start from place 2: C gets 2 - 2 = 0 and D 2 - 3 = -1. A goes from 2 to 4.
    EXPECT_EQ(Show("BCDA"), (Changes{0, 0, -1, -2}));
}

TEST_F(LeaderboardDiffTest, NewcomersAndTheUnrankedRiseFromTheFoot)
{
    platform::Preferences::SetString(
        Key, R"({"A":{"Position":-1},"B":{"Position":1},"C":{"Position":2},"D":{"Position":3}})");
    // Four entries are remembered, so the unranked A and the new E both start from 4: 4 - 1 = 3
    // and 4 - 2 = 2. B falls from 1 to 3.
    EXPECT_EQ(Show("AEB"), (Changes{3, 2, -2}));
}

TEST_F(LeaderboardDiffTest, BoardsAndAccountsShareNothing)
{
    Show("AB");
    // Had the memory been shared, B and A would show 1 and -1.
    EXPECT_EQ(Show("BA", false), (Changes{0, 0}));
    EXPECT_EQ(Show("BA", true, LeaderboardType::RAINBOW_ROAD), (Changes{0, 0}));
    const auto guild = Make<GuildsLeaderboardInfo>("{id: B, rank: 1}");
    UI::LeaderboardDiff().GetChangeForGuilds(true, {guild}, LeaderboardType::PVP);
    EXPECT_EQ(guild->PositionChange, 0);
    ClientManager::Instance()->User()->Id = "other";
    EXPECT_EQ(Show("BA"), (Changes{0, 0}));
}

TEST_F(LeaderboardDiffTest, SurvivesUnreadableMemoryAndOddRows)
{
    // In the third text A's place 2 could be read and would give 1, but one bad entry discards the
    // whole memory.
    for (const char* stored : {"{oops", "[1]", R"({"A":{"Position":2},"B":[]})"}) {
        platform::Preferences::SetString(Key, stored);
        EXPECT_EQ(Show("AB"), (Changes{0, 0})) << stored;
    }
    // The loop left A first and B second. Only B's first row counts, 2 - 1 = 1; its repeat and the
    // row without an id get 0.
    EXPECT_EQ(Show("BAB "), (Changes{1, -1, 0, 0}));
    EXPECT_EQ(Show("BAB "), (Changes{1, -1, 0, 0}));
}
