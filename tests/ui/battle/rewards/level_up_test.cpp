/*
 * Runs the popups for a team level, a hero's level and an evolution from opening to closing. The
 * team popup reads its rewards and unlocks from a table row and leads on to a screen of hero
 * statistics, which compares the heroes with a stored earlier state. The other two are given the
 * hero before and after directly.
 */
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "progression/inventory_manager.h"
#include "tests/support/reward_test.h"
#include "ui/battle/rewards/level_up_popup_controller.h"
#include "ui/screens/heroes/level_up/evo_up_popup_controller.h"

#include <gmock/gmock.h>

namespace {

namespace CM = ConstantsManager::CM;
using testing::HasSubstr;
using LevelUp = RewardTest;

TEST_F(LevelUp, CreditsTheRewardsAtOnceAndLeadsToTheHeroesNewStatistics)
{
    SetRow("playerexperience",
        "{level: 3, rewards: [{k: sc, v: 300}, {k: gem_dust, v: 4}, {k: dizuzir_sparkdart, v: 2}],"
        " unlock: [ID_STAT_LUCK, ID_STAT_HEALTH]}");
    Heroes()->Characters().AddRange(List<Ptr<Character>>{
        Character::CreateById("lion", 1), Character::CreateById("scarecrow", 1), Character::CreateById("jack", 1)});
    // Stores the heroes at level 1 before the loop raises them to 3. In the other order there
    // would be no difference to show.
    Heroes()->StoreCurrentCharacters();
    for (const Ptr<Character>& hero : Heroes()->Characters())
        hero->Level = 3;

    LevelUpPopupController::OpenForTeam(3);
    // No frame has run yet, so the reward must have been credited during the opening and not by
    // the animation.
    EXPECT_EQ(InventoryManager::Instance()->GetQuantity("gem_dust"), 4);
    RunFor(0.8);
    Snapshot("team_level_up");
    EXPECT_EQ(TextOf("FeaturesUnlocked"), "Luck\nHealth");
    EXPECT_THAT(TextOf("CurrentEnergy"), HasSubstr("34"));
    // The reward cells refuse taps at first and must accept them within 5 seconds.
    EXPECT_FALSE(IsTappable("ItemCellWidget"));
    WaitUntilTappable("ItemCellWidget", 5);

    Tap("Next");
    WaitUntilTappable("ToggleStats");
    RunFor(2);
    Snapshot("stats_up");
    // Locked heroes get no panel, so the expected number is counted from the list.
    const auto unlocked = std::ranges::count_if(Heroes()->Characters(), [](auto hero) { return hero->Unlocked(); });
    EXPECT_EQ(Find("Panels")->ChildCount(), unlocked);

    Tap("ToggleStats");
    // Follows the first tap without any time between, so it must be ignored. Had it counted, the
    // statistics would be hidden again and the label would differ.
    Tap("ToggleStats");
    RunFor(3);
    EXPECT_EQ(TextOf("ToggleStats"), "Hide stats") << "The second tap came while the panels slid.";
    Snapshot("stats_up_figures");
    Tap("Continue");
    RunUntil([this] { return Windows->ActiveWindows(UILayer::POPUP) == 0; });
}

TEST_F(LevelUp, NeedsNeitherRowsNorHeroes)
{
    // No row is set up for level 99 and no heroes are added, yet both screens must open and close.
    LevelUpPopupController::OpenForTeam(99);
    Settle();
    EXPECT_EQ(TextOf("FeaturesUnlocked"), Localize("ID_ITEM_NONE"));

    Tap("Next");
    Settle();
    Tap("Continue");
    Settle();
    EXPECT_EQ(Windows->ActiveWindows(UILayer::POPUP), 0);
}

TEST_F(LevelUp, AHerosStatisticsCountUpToTheirGains)
{
    const auto before = Character::CreateById("tinman", 4);
    const auto after = Character::CreateById("tinman", 6);
    OpenWindow<LevelUpPopupController>(CM::CHARACTER_LEVEL_UP_TEMPLATE)->Init(6, before, after);
    RunFor(4);
    Snapshot("hero_level_up");

    const int was = before->GetStatData()->Growth(StatDataType::Health, 4);
    const int is = after->GetStatData()->Growth(StatDataType::Health, 6);
    // The new value comes first and the gain after it: a rise from 100 to 120 would read "120
    // +20".
    EXPECT_THAT(TreeText(), HasSubstr(fmt::format("{} +{}", is, is - was)));
}

TEST_F(LevelUp, AStatisticThatFallsShowsNoGain)
{
    int closed = 0;
    // The level 6 hero is passed as the earlier state and level 4 as the later one, so statistics
    // fall. No plus sign may then appear anywhere in the popup.
    OpenWindow<EvoUpPopupController>(CM::CHARACTER_EVO_UP_TEMPLATE, UILayer::SCREEN)
        ->Init(2, Character::CreateById("tinman", 6), Character::CreateById("tinman", 4), [&] { ++closed; });
    RunFor(4);
    Snapshot("evolution_summary");
    EXPECT_THAT(TreeText(), testing::Not(HasSubstr("+")));

    Tap("Continue");
    EXPECT_EQ(closed, 1);
}

}  // namespace
