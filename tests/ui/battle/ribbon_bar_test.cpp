/*
 * Sends lists of upcoming turns to the ribbon bar of a running battle and compares the ribbons on
 * screen with those lists. The fixture sets up one battle and keeps its bar, Order reads a stretch
 * of the battle's turns, and ExpectShown lets the slides end before it looks. Each test therefore
 * sends its orders first, in a burst if it likes, and judges the bar once it rests.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/battle_test.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/widgets/ribbon_controller.h"

namespace {

using Turns = TurnManager::Turns;

class RibbonBar : public BattleTest {
protected:
    RibbonBar()
    {
        SetUpBattle({.Player = {"tinman", "comp_burr"}, .Waves = {{"enemy_magpie", "enemy_wisp"}}});
        Bar = Battle()->BattleHud()->RibbonBar;
    }

    static Turns Order(int start, int count = 7)
    {
        return Battle()->TurnManagerInstance()->GetUpcomingTurns(start, count);
    }

    /// Waits for the slides, and checks the large portrait and the row from left to right.
    void ExpectShown(const Turns& order)
    {
        RunUntil([this] { return !Bar->ReOrdering(); });
        RunFor(0.3);
        auto ribbons = Bar->GetComponentsInChildren<UI::RibbonController>();
        ribbons.SortBy([](const auto& ribbon) { return ribbon->Object()->LocalPosition().x; });

        ASSERT_EQ(ribbons.Count(), 7);
        // With seven turns, order[1] to order[6] stand at places 0 to 5 from the left, and
        // order[0] is the rightmost ribbon, whose portrait the large one repeats.
        for (int i = 1; i < order.Count(); ++i) {
            EXPECT_EQ(ribbons[i - 1]->Actor(), order[i]->Target()) << i;
            EXPECT_LT(ribbons[i - 1]->Object()->LocalPosition().x, ribbons[i]->Object()->LocalPosition().x) << i;
        }
        EXPECT_EQ(ribbons.back()->Actor(), order[0]->Target());
        EXPECT_EQ(Bar->ActiveRibbon->GetSprite(), ribbons.back()->Portrait->GetSprite());
        EXPECT_EQ(Bar->ActiveRibbonOpponentIndicator->IsActiveSelf(), order[0]->Target()->OwnerID == Owners::Opponent);
    }

    Ref<UI::RibbonBarController> Bar;
};

TEST_F(RibbonBar, FollowsTheOrderTurnByTurnAndThroughAKnockBack)
{
    for (int turn = 0; turn < 9; ++turn) {
        Bar->UpdateRibbons(Order(turn));
        ExpectShown(Order(turn));
    }

    Turns shifted = Order(8);
    // The swap gives an order that is no plain step onward from the last one, so ribbons have to
    // pass each other.
    std::swap(shifted[1], shifted[4]);
    Bar->UpdateRibbons(shifted);
    ExpectShown(shifted);
}

TEST_F(RibbonBar, OrdersThatComeDuringASlideWaitTheirTurn)
{
    for (const int turn : {1, 2, 3})
        Bar->UpdateRibbons(Order(turn));
    RunFor(0.6);
    // Three slides take longer than 0.6 seconds, so the bar must still be at work here.
    EXPECT_TRUE(Bar->ReOrdering());
    ExpectShown(Order(3));
}

TEST_F(RibbonBar, SurvivesAnEmptyOrderAndALongOneAfterAShort)
{
    // An empty order starts no slide and leaves the ribbons of the battle's start in place.
    Bar->UpdateRibbons({});
    EXPECT_FALSE(Bar->ReOrdering());
    ExpectShown(Order(0));

    Bar->UpdateRibbons(Order(1, 2));
    // The row has to fill up to seven ribbons again after an order of two.
    Bar->UpdateRibbons(Order(2));
    ExpectShown(Order(2));
}

TEST_F(RibbonBar, ANewWaveStartsAfreshInTheMiddleOfASlide)
{
    Bar->UpdateRibbons(Order(3));
    // No frame runs between the two calls, so Init must drop the order just sent.
    Bar->Init();
    ExpectShown(Order(0));
}

}  // namespace
