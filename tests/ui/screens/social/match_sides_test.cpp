/*
 * Places one player's side of the versus screen and of the results screen by itself and checks how
 * each copes with more, less or missing content. The first is filled twice with teams of different
 * sizes, the second is built with and without its stars.
 */
#include "client/data/model/heroes/character.h"
#include "tests/support/window_test.h"
#include "ui/screens/social/match/pvp_post_battle_player_widget.h"
#include "ui/screens/social/match/pvp_vs_player_controller.h"

namespace {

/// One player's half of the versus and of the results screen, alone on the screen.
class MatchSidesTest : public WindowTest {
protected:
    static List<Ptr<Character>> Team(std::initializer_list<std::pair<const char*, int>> heroes)
    {
        List<Ptr<Character>> team;
        for (const auto& [id, level] : heroes)
            team.Add(Character::CreateById(id, level));
        return team;
    }
};

TEST_F(MatchSidesTest, TheVersusSideShowsAsManyCompanionsAsItHasCells)
{
    const auto side = Place<UI::PVPVSPlayerController>("use: ui/social/versus_side");
    // The hero comes first in the team, so the cells start from its second entry. Two cells take
    // levels 2 and 3, and the fourth member is left out.
    side->Init(Team({{"lion", 1}, {"comp_burr", 2}, {"comp_tallow", 3}, {"comp_hart", 4}}), "Wren", "", "", 40);
    RunFrames(1);
    EXPECT_EQ(TextOf("Companion1/Slot/LabelGroup/LevelText"), "Lv 2");
    EXPECT_EQ(TextOf("Companion2/Slot/LabelGroup/LevelText"), "Lv 3");

    // A lone hero leaves the cells as they were.
    side->Init(Team({{"lion", 1}}), "Wren", "", "", 40);
    RunFrames(1);
    EXPECT_EQ(TextOf("Companion2/Slot/LabelGroup/LevelText"), "Lv 3");
}

TEST_F(MatchSidesTest, TheResultSideCallsBackWithOrWithoutItsStars)
{
    for (const char* yaml : {"use: ui/social/result_side", "use: ui/social/result_side\nremove: [StarRatingWidget]"}) {
        const auto side = Place<UI::PVPPostBattlePlayerWidget>(yaml);
        side->Init(true, "Wren", "", "", 2, "lion", 40);
        bool revealed = false;
        // The callback has to come even when there is no star widget to animate, or whatever waits
        // for it would never go on.
        side->AnimateStars([&revealed] { revealed = true; });
        RunFor(3);
        EXPECT_TRUE(revealed) << yaml;
        // Removed so that the next pass finds only its own side on the screen.
        Destroy(side->Object());
        RunFrames(1);
    }
}

}  // namespace
