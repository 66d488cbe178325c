/*
 * Plays the treasure opening screen reward by reward, from a configuration to the summary and the
 * completion callback. The fixture opens the screen and counts completions; the tests then
 * alternate between waiting and tapping the veil. Where counters matter, the player's standing is
 * set up around Receive, because the screen counts from the earlier standing to the present one.
 */
#include "app/rating/rate_my_app_util.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "fx/core/fx_manager.h"
#include "tests/support/reward_test.h"
#include "ui/battle/rewards/treasure_summary_controller.h"

#include <gmock/gmock.h>

namespace {

namespace CM = ConstantsManager::CM;
using testing::ElementsAre;

class Reveal : public RewardTest {
protected:
    // Sets OnComplete itself, so a callback that a test put there earlier would be lost; change
    // the other settings before calling it.
    void Show(const Ptr<TreasureOpeningConfig>& config, bool autoPlay = true)
    {
        config->AutoPlayFirstReward = autoPlay;
        config->OnComplete = [this] { ++Completions; };
        RewardChestUtility::ShowTreasureOpenScreen(config, UILayer::SCREEN);
        RunFor(0.3);
    }

    /// Lets the card and its counters come to rest.
    static void Watch() { RunFor(3.5); }

    // The effect depends on the moment: during an animation the tap jumps to its end, and on a
    // card at rest it moves on to the next reward.
    static void TapOn()
    {
        Tap("Veil");
        RunFor(0.2);
    }

    bool IsOpen() const { return Windows->IsWindowOpen(CM::TREASURE_OPENING_TEMPLATE); }

    int Completions = 0;
};

TEST_F(Reveal, ShowsTheBestLastAndEndsWithTheSummary)
{
    SetRow("abilities", "{id: dizuzir_lamplightwaltz, rarity: 4}");
    const auto config = Receive({Drop(Types::Character, "jack", 1), Drop(Types::SoftCurrency, "", 100),
        Drop(Types::Ability, "dizuzir_lamplightwaltz", 1), Drop(Types::Gem, "gem_ruby_3", 1),
        Drop(Types::Recipe, "evo_pearl_dusk", 2), Drop(Types::Ability, "dizuzir_sparkdart", 3),
        Drop(Types::Companion, "comp_sorrel", 2)});
    List<std::string> seen;
    config->OnReveal = [&](const Ptr<TreasureConfig>& reward, int index) {
        seen.Add(fmt::format("{} {}", reward->Treasure()->GetID(), index));
    };
    Show(config);
    EXPECT_FALSE(IsVisible("SkipAllButton")) << "A hero is not to be skipped.";

    // Seven rewards leave 6 to 0 still to come. The rating flag must go up at 1 left, when the
    // ability given rarity 4 above is on show, and stay up for the hero.
    for (int left = 6; left >= 0; --left) {
        RunFor(2);
        EXPECT_EQ(TextOf("PullCountText"), std::to_string(left));
        EXPECT_EQ(RateMyAppUtil::IsFlagged(), left <= 1);
        Snapshot(fmt::format("reveal_{}", left));
        Watch();
        TapOn();
    }
    EXPECT_THAT(seen,
        ElementsAre(" 0", "comp_sorrel 1", "evo_pearl_dusk 2", "gem_ruby_3 3", "dizuzir_sparkdart 4",
            "dizuzir_lamplightwaltz -1", "jack 6"));

    Settle();
    Snapshot("reveal_summary");
    EXPECT_FALSE(IsOpen());
    // The opening screen has closed, but completion waits until the summary is left with Continue.
    EXPECT_EQ(Completions, 0);
    Tap("Continue");
    Settle();
    EXPECT_EQ(Completions, 1);
}

TEST_F(Reveal, CountsRewardsOfOneKindOnFromEachOtherWhetherWatchedOrSkipped)
{
    // The 1000 already includes the rewards. Taking off 100, 50 and 25 gives a start of 825, from
    // which the counter must reach 925, 975 and 1000.
    Player->SoftCurrency = 1000;
    const auto config = Receive({Drop(Types::SoftCurrency, "", 100), Drop(Types::SoftCurrency, "", 50),
        Drop(Types::SoftCurrency, "", 25), Drop(Types::PrismCurrency, "", 7)});
    config->ShowTreasureSummary = false;
    config->SortTreasures = false;
    // Neither the null entry nor the empty one may take up a reveal: the taps below add up for the
    // four real rewards alone.
    config->Treasures.AddRange(List<Ptr<TreasureConfig>>{nullptr, New<TreasureConfig>()});
    Show(config);

    TapOn();
    EXPECT_EQ(TextOf("ItemCount"), "925") << "Skipped while the card came up.";
    TapOn();
    Watch();
    EXPECT_EQ(TextOf("ItemCount"), "975");
    TapOn();
    // Waits until the number has left 975, so that the next tap lands in the middle of the count.
    RunUntil([] { return IsVisible("ItemCount") && TextOf("ItemCount") != "975"; });
    TapOn();
    EXPECT_EQ(TextOf("ItemCount"), "1000") << "Skipped while it counted.";
    TapOn();
    TapOn();
    EXPECT_EQ(TextOf("ItemCount"), "7") << "The cache has not heard of these prisms yet.";
    TapOn();
    Settle();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Completions, 1);
}

TEST_F(Reveal, WaitsForTheEffectAndShowsCardsThatAreNotInTheCache)
{
    const auto config = Receive({});
    // The cards are converted directly instead of passing through Receive, so the cache doesn't
    // hold them. The null between them must be passed over, as the loop below meets two rewards.
    config->Treasures = RewardChestUtility::ConsumableToTreasure(
        {Drop(Types::Companion, "comp_hart", 1), nullptr, Drop(Types::Ability, "lion_boathook", 1)});
    config->PlayFXForEachReward = true;
    Show(config);

    for (const char* header : {"NEW EPIC COMPANION!", "CARD!"}) {
        TapOn();
        Watch();
        // Time alone must not bring up the card, even after Watch; it waits for the message sent
        // next.
        EXPECT_FALSE(IsVisible("AbilityLayout"));
        FXManager::Instance()->BroadMessageToAllListeners("TreasureAnimation", {});
        Watch();
        EXPECT_THAT(TextOf("OpeningHeaderText"), testing::EndsWith(header));
        TapOn();
    }
}

TEST_F(Reveal, ExperienceRunsThroughSeveralLevelsToOnePopup)
{
    Player->Level = 2;
    Player->XP = 30;
    // Receive has to stand between the two standings: level 2 with 30 XP is the one the bar starts
    // from, and level 4 with 20 XP the one it ends at.
    const auto config = Receive({Drop(Types::TeamXP, "", 200)});
    Player->Level = 4;
    Player->XP = 20;
    Show(config);
    RunFor(0.45);
    // About 0.75 seconds after opening, counting the 0.3 in Show, the bar must still be at the old
    // level.
    EXPECT_EQ(TextOf("TeamXpLvlText"), "2");
    Snapshot("reveal_xp");

    Watch();
    EXPECT_EQ(TextOf("TeamXpBar"), "20/180");
    // The popup names the final level directly, with none for level 3 on the way.
    EXPECT_EQ(TextOf("CurrentLevel"), "4");
    EXPECT_EQ(Heroes()->GetPreviousTeamConfig()->OldTeamLevel, 4);
}

TEST_F(Reveal, ALevelWithoutANextRowCountsAsTheCap)
{
    // Leaves the table with level 1 alone, so there is no next row to take a target from and the
    // bar shows the maximum text.
    SetRows("playerexperience", "[{level: 1}]");
    Show(Receive({Drop(Types::TeamXP, "", 5)}));
    Watch();
    EXPECT_EQ(TextOf("TeamXpBar"), Localize("ID_TOPBAR_MAX_LEVEL"));
}

TEST_F(Reveal, SkippingAllNeedsNoEarlierStandingAndASweptSummaryStillCompletes)
{
    // Built without Receive, so no earlier standing has been recorded for the experience to count
    // from.
    const auto config = New<TreasureOpeningConfig>();
    config->Treasures = RewardChestUtility::ConsumableToTreasure(
        {Drop(Types::TeamXP, "", 250), Drop(Types::XPPotion, "xp_potion_large", 3)});
    Show(config);
    Tap("SkipAllButton");
    Settle();
    EXPECT_THAT(TreeText(), testing::AllOf(testing::HasSubstr("250xp"), testing::HasSubstr("x3")));
    EXPECT_FALSE(Windows->IsWindowOpen(CM::PLAYER_LEVEL_UP_TEMPLATE));

    // Closes the summary from outside instead of through its button; completion must still be
    // reported, and just once.
    Windows->CloseAllWindows(UILayer::POPUP);
    Settle();
    EXPECT_EQ(Completions, 1);
}

TEST_F(Reveal, TheRecruitingRecipeIsShownAsItsHero)
{
    // Four recipes become one hero: the ID, the type and the count are all replaced.
    const TreasureConfig reward(Drop(Types::Recipe, "jack_recipe_item", 4));
    EXPECT_EQ(reward.Treasure()->GetID(), "jack");
    EXPECT_EQ(reward.Treasure()->ConsumableType(), Types::Character);
    EXPECT_EQ(reward.Count, 1);
}

}  // namespace

// Skips straight to the summary, then sets the list's drag state by hand to compare taps during
// and after a drag.
TEST_F(Reveal, TheSummaryOpensNoCardWhileItIsDragged)
{
    const auto config = New<TreasureOpeningConfig>();
    config->Treasures = RewardChestUtility::ConsumableToTreasure({Drop(Types::XPPotion, "xp_potion_large", 3),
        Drop(Types::Gem, "gem_ruby_3", 1), Drop(Types::Ability, "dizuzir_sparkdart", 2)});
    Show(config);
    Tap("SkipAllButton");
    Settle();
    // Looks for both popups, because the summary holds an ability card as well as items.
    const auto anyCardOpen = [this] {
        return Windows->IsWindowOpen(CM::TOOLTIP_ITEMVIEW_TEMPLATE)
            || Windows->IsWindowOpen(CM::ABILITY_CARD_POPUP_TEMPLATE);
    };

    // A drag that ends over a card must not open it.
    const Ref<ScrollView> list = Get<ScrollView>("2.2.4.2_TreasureSummary/Frame/Body/Well/Rewards");
    list->IsDragging(true);
    EXPECT_FALSE(IsTappable("GemCard") || IsTappable("PotionCard"));
    // Unlike the gem and the potion, this button still takes the tap during the drag, so what is
    // checked is that no popup follows.
    Tap("AbilityCardButton");
    Settle();
    EXPECT_FALSE(anyCardOpen());

    // The same list must respond again once the drag ends, which shows that the drag state was
    // what held the taps back.
    list->IsDragging(false);
    Tap("GemCard");
    Settle();
    EXPECT_TRUE(anyCardOpen());
}
