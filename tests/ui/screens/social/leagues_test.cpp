/*
 * Opens the league windows on rows written into the game tables and checks banners, details and
 * unlocks as the player would see them. The player's league is set before a window opens, and the
 * tests then let time run until scrolling and animations are done. The shared counter records how
 * often a window has reported its closing, which should be once.
 */
#include "engine/ui/image.h"
#include "progression/character_manager.h"
#include "tests/support/window_test.h"
#include "ui/screens/social/leagues/league.h"
#include "ui/screens/social/leagues/pvp_league_level_up_controller.h"
#include "ui/screens/social/leagues/pvp_leagues_info_controller.h"
#include "ui/screens/social/leagues/unlocks_scrollview_controller.h"

class LeaguesTest : public WindowTest {
protected:
    void OpenLeagues(bool changed = false)
    {
        OpenWindow<UI::PVPLeaguesInfoController>("UI/17.0_DailyPvp/17.6_Leagues")->Init(changed, [this] { ++Closed; });
        // Short enough that a scroll from the old league has not yet left it, which the test of a
        // change relies on.
        RunFor(0.4);
    }

    /// Empty while it is out of view.
    static Ref<ScrollViewCell> Banner(int league) { return Get<ScrollView>("Well/ScrollView")->CellAt(league - 1); }

    // The banner has to be in view, as its cell is used without a check.
    static bool Shows(int league, std::string_view part)
    {
        return Banner(league)->Object()->FindChild(part)->IsActiveSelf();
    }

    void AddLeaguesUpTo(int last)
    {
        // Leagues 1 to 4 are in the tables already. Each added one unlocks a single companion,
        // which the check for reused banners depends on.
        for (int league = 5; league <= last; ++league)
            SetRow("pvpleagues", fmt::format("{{id: pvp_league_{0}, num: {0}, unl: [comp_hart]}}", league));
    }

    int Closed = 0;
};

TEST_F(LeaguesTest, BannersMarkTheFirstTheLastAndThePlayersLeague)
{
    Player->League = 3;
    OpenLeagues();
    RunFor(2);
    Snapshot("leagues");
    for (int league = 1; league <= 4; ++league) {
        EXPECT_EQ(Shows(league, "WillNotLoseTrophiesText"), league == 1);
        EXPECT_EQ(Shows(league, "PlayersLeagueLabel"), league == 3);
        EXPECT_EQ(Shows(league, "TrophiesResetLabel"), league == 4);
    }

    Back();
    Settle();
    EXPECT_EQ(Closed, 1);
    EXPECT_EQ(Windows->ActiveWindows(), 0);
}

TEST_F(LeaguesTest, AChangeScrollsFromTheOldLeagueToTheNew)
{
    AddLeaguesUpTo(12);
    Player->League = 12;
    // The old league is stored while the player is still in 12; storing it after the next line
    // would leave no change to show.
    CharacterManager::Instance()->StoreOldTeamConfig();
    Player->League = 2;
    OpenLeagues(true);
    EXPECT_TRUE(Banner(12) && !Banner(2));

    RunFor(3);
    ASSERT_TRUE(Banner(2) && !Banner(12));
    // The added leagues have one unlock each, so a second cell can only come from league 2's own
    // list.
    EXPECT_TRUE(Banner(2)->GetComponentInChildren<ScrollView>()->CellAt(1)) << "a reused banner is filled anew";
    // Showing the change also brings the stored league up to date.
    EXPECT_EQ(CharacterManager::Instance()->GetPreviousTeamConfig()->OldPlayerLeague, 2);
}

TEST_F(LeaguesTest, DetailsFillTheSlotsThatHaveAmounts)
{
    // There are only two chest amounts, so the second slot reads x8 and the third a dash. The 7 of
    // g_h ends up as the hours in the heading.
    SetRows("pvpleagues", "[{id: pvp_league_1, num: 1, b_re: [4, 8], g_req: [10, 2, 1, 9], g_don: [3, 2, 1], g_h: 7}]");
    OpenLeagues();
    Tap("InfoButton");
    Settle();
    Snapshot("league_details");
    EXPECT_EQ(TextOf("Chests/Kinds/Kind2/Amount"), "x8");
    EXPECT_EQ(TextOf("Chests/Kinds/Kind3/Amount"), "-");
    EXPECT_EQ(TextOf("Requests/Kinds/Kind1/Amount"), "x10");
    EXPECT_EQ(TextOf("Donations/Kinds/Kind1/Amount"), "x3");
    EXPECT_EQ(TextOf("Requests/Heading"), "Cards to ask of your guild, every 7 hours");
}

TEST_F(LeaguesTest, ANewLeagueShowsTheCompanionsThatExist)
{
    SetRow("pvpleagues", "{id: pvp_league_2, unl: [comp_sorrel, comp_nobody, comp_puddock]}");
    Player->League = 2;
    OpenWindow<UI::PVPLeagueLevelUpController>("UI/17.0_DailyPvp/17.4.3.1_NewLeaguePopup")->Init([this] { ++Closed; });
    Settle();
    Snapshot("new_league");
    EXPECT_EQ(TextOf("LeagueText"), "League 2");
    EXPECT_EQ(Get<engine::Image>("LeagueIcon")->GetSprite(), UI::League::Icon(2));
    // Three ids are listed but comp_nobody has no companion behind it, which leaves two cells, and
    // with those the list does not scroll.
    EXPECT_EQ(Get<UI::UnlocksScrollviewController>("UnlocksScrollView")->CellCount(), 2);
    EXPECT_FALSE(Get<ScrollView>("UnlocksScrollView/ScrollView")->IsEnabled());

    Tap("ContinueButton");
    Settle();
    EXPECT_EQ(Closed, 1);
    EXPECT_EQ(Windows->ActiveWindows(), 0);
}
