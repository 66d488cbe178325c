/*
 * Checks worked numbers for how a statistic climbs from its base to its maximum, class by class,
 * and for the card level derived from a character's level. The fixture empties the constant table
 * so that the defaults in code apply, and a test that needs another curve sets single constants
 * over them.
 */
#include "battle/rules/stat_growth.h"
#include "tests/support/gamedata_test.h"

namespace {

using namespace GameplayUtility;
using GameplayCommon::ClassTypes;

/// With the built-in constants: a cap of 60, and the enemies' curve bending at 40.
class StatGrowth : public GamedataTest {
protected:
    StatGrowth() { SetRows("constant", "[]"); }
};

TEST_F(StatGrowth, FollowsTheCurveOfTheClass)
{
    for (const auto& [level, value] :
        {std::pair{0, 100}, {1, 100}, {2, 107}, {30, 484}, {59, 982}, {60, 1000}, {99, 1000}})
        EXPECT_EQ(CalculateActorStatGrowth(ClassTypes::LION, 100, 1000, level, 1), value) << level;
    // This curve is a quarter of the way up at 40 (100 + 900 / 4 = 325), climbs steeply after
    // that, and is full at 59, one level before the cap.
    for (const auto& [level, value] :
        {std::pair{2, 102}, {20, 194}, {40, 325}, {41, 336}, {50, 618}, {55, 842}, {59, 1000}})
        EXPECT_EQ(CalculateActorStatGrowth(ClassTypes::FTE, 100, 1000, level, 1), value) << level;
    EXPECT_EQ(CalculateActorStatGrowth(ClassTypes::ENEMY, 100, 800, 45, 1), 364) << "double precision gives 365";

    SetRows("companionlevelrequirements", "[{}, {}, {}, {}, {req_abil_rar: -1}]");
    EXPECT_EQ(CalculateActorStatGrowth(ClassTypes::COMPANION, 100, 1000, 3, 3), 1000);
    EXPECT_LT(CalculateActorStatGrowth(ClassTypes::COMPANION, 100, 1000, 3, 1), 200);
}

TEST_F(StatGrowth, AFallingStatisticStaysAtItsBaseUntilTheCap)
{
    EXPECT_EQ(CalculateCharacterStatGrowth(1000, 100, 30), 1000);
    EXPECT_EQ(CalculateCharacterStatGrowth(1000, 100, 60), 100);
}

TEST_F(StatGrowth, ACurveWithoutLengthAddsNothing)
{
    // With the bend moved onto the cap, the stretch after it has no levels, so the result holds at
    // the quarter reached at the bend.
    SetConstant("grow_ene_cur", 60);
    EXPECT_EQ(CalculateEnemyStatGrowth(100, 1000, 61), 325);
    SetConstant("grow_ene_cur", 1);
    EXPECT_EQ(CalculateEnemyStatGrowth(100, 1000, 61), 875);
    SetConstant("grow_lvl_cap", 1);
    EXPECT_EQ(CalculateCharacterStatGrowth(100, 1000, 5), 100);
}

TEST_F(StatGrowth, TheDerivedCardLevelStopsShortOfTheHighest)
{
    SetRows("abilitylevelrequirements", "[]");
    for (const auto& [level, cardLevel] : {std::pair{1, 1}, {3, 1}, {30, 9}, {60, 19}})
        EXPECT_EQ(CharacterLevelToAbilityLevel(level, 1), cardLevel) << level;
}

}  // namespace
