/*
 * Plays the campaign through the client's progress object against a sandboxed server: battles,
 * gates, chests, raids, revivals and the waves of an event. The fixture adds its own rows to the
 * tables before the base setup runs; the tests then send requests, wait for answers and read the
 * client's caches. Several tests end by comparing those caches with the server, so the client has
 * to apply rewards, costs and resets just as the server does. The last tests cover potions and the
 * time window of events.
 */
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "progression/event_battle_utility.h"
#include "progression/event_manager.h"
#include "tests/support/progression_test.h"

namespace {

using Result = Answer<Ptr<CampaignCompletedResponse>>;

/// Plays in chapters of its own, beyond those of the starter tables.
class CampaignCache : public ProgressionTest {
protected:
    // The constant and the rows have to be in place before the base class sets up. The rows form
    // two chains by their prereq: a, gate, chest, later, and the event's w1, w2, w3. With 51 as
    // the last chapter, the row in chapter 52 stays out of reach.
    void SetUp() override
    {
        Sandbox.Data().SetConstant("max_chapters_available", 51);
        AddRows("campaign", R"([
            {id: a, chapter: 50, diff: 1, node_id: 1, nid: Battle, replay: true, energy: 12, p_xp: 30, w_gold: 100,
                l_gold: 5, br_g: [{k: comp_hart, v: 1}], si_g: [{k: gem_dust, v: 2}], go_g: [{k: gem_ruby_1, v: 1}]},
            {id: gate, chapter: 50, diff: 1, node_id: 2, prereq: a, nid: Gate, items_prereq: [{k: gate_key, v: 1}]},
            {id: chest, chapter: 51, diff: 1, node_id: 1, prereq: gate, nid: Treasure, br_g: [{k: hc, v: 9}]},
            {id: later, chapter: 52, diff: 1, node_id: 1, prereq: chest, nid: Battle},
            {id: w1, chapter: 5000, diff: 1, node_id: 1, nid: Battle, br_g: [{k: pc, v: 5}]},
            {id: w2, chapter: 5000, diff: 1, node_id: 2, prereq: w1, nid: Battle},
            {id: w3, chapter: 5000, diff: 1, node_id: 3, prereq: w2, nid: Battle}])");
        ProgressionTest::SetUp();
    }

    static Ptr<GetRodevovErezCampaignsResponse> FetchEvent()
    {
        Answer<Ptr<GetRodevovErezCampaignsResponse>> answer;
        Progress()->GetEventCampaigns(answer.Done());
        return answer.Result();
    }
};

TEST_F(CampaignCache, TheTutorialsBattlesOpenOneAfterAnother)
{
    Answer<Ptr<Campaign>> chapter;
    // The chapter object fetched here is kept for the whole test and checked again after each
    // battle, so progress has to be written into that same object and not into a fresh copy.
    Progress()->GetNodesForChapterAndDifficulty(0, 1, chapter.Done());
    for (const auto& row : Tables()->Campaign->FilterByCampaign(chapter.Result())) {
        EXPECT_TRUE(Progress()->IsNodeUnlocked(0, 1, row->Node));
        EXPECT_FALSE(Progress()->IsNodeUnlocked(0, 1, row->Node + 1));
        // A node that was never completed reports -1 stars, which keeps it apart from a result of
        // 0.
        EXPECT_EQ(Progress()->GetNodeStars(0, 1, row->Node), -1);
        Finish(row->ID, 3);
        EXPECT_TRUE(chapter.Result()->FindNode(row->Node)->IsCompleted());
    }
    EXPECT_EQ(chapter.Result()->Completed, 1);
    EXPECT_TRUE(PVPSeasonInfo::Current);
    ExpectCachesMatchTheServer();
}

TEST_F(CampaignCache, AVictoryPaysOnceAndItsFreeDropComesBackForEmeralds)
{
    const int essence = Stat()->SoftCurrency;
    // Three stars earn the bronze, silver and gold drops, one of each in this row.
    EXPECT_THAT(Finish("a", 3)->Drops(), testing::SizeIs(3));
    EXPECT_EQ(Stat()->SoftCurrency, essence + 100);
    Result again;
    Progress()->CompleteCampaign({.Data = NodeRow("a")}, 3, again.Done());
    // The same victory handed in again is an error and pays nothing more.
    EXPECT_TRUE(again.Error());

    // The node comes first here, then chapter and difficulty, whereas GetNodeStars and
    // IsNodeUnlocked take the node last.
    const auto node = Progress()->GetNodeForChapterAndDifficulty(1, 50, 1);
    EXPECT_FALSE(node->IsFreeDropAvailable());
    // Gives exactly the node's price, read before the purchase.
    Give({{"hc", node->Price}});
    Answer<> bought;
    Progress()->BuyDrops(NodeRow("a"), bought.Done());
    bought.Wait();
    EXPECT_TRUE(node->IsFreeDropAvailable());

    Result raid;
    Progress()->Raid(NodeRow("a"), raid.Done());
    raid.Wait();
    // Two from the victory and two from the raid.
    EXPECT_EQ(Bag()->GetQuantity("gem_dust"), 4);
    // The first drop brought the companion itself, so only the second one counts as accumulated.
    EXPECT_EQ(Heroes()->FindOwnedCompanionById("comp_hart")->Accumulated, 1);
    EXPECT_EQ(Heroes()->SelectedCharacter()->Level, 2);

    Answer<List<std::string>> tired;
    Progress()->StartCampaign(NodeRow("a"), tired.Done());
    // The victory and the raid have used up the energy, and another 12 for this battle is not
    // left.
    EXPECT_EQ(tired.Error()->message, "ID_ERROR_NO_ENERGY");
    ExpectCachesMatchTheServer();
}

TEST_F(CampaignCache, AGateTakesItsKeyAndLeadsToTheLastChapter)
{
    Answer<Ptr<Campaign>> locked;
    Progress()->GetNodesForChapterAndDifficulty(51, 1, locked.Done());
    // A locked chapter answers with the general parsing error, not with one of its own.
    EXPECT_EQ(locked.Error()->message, ResponseError::ParsingError()->message);
    Finish("a", 1);
    Result keyless, gate, chest, again;
    Progress()->CompleteGate(NodeRow("gate"), 1, keyless.Done());
    // The refusal must leave the gate closed, since the same gate is completed with its key below.
    EXPECT_TRUE(keyless.Error());

    Give({{"gate_key", 1}});
    Progress()->CompleteGate(NodeRow("gate"), 1, gate.Done());
    // Passing the gate opens chapter 51, whose chest has the gate as its prereq. Chapter 51 itself
    // is not finished yet, so the next flag is false.
    EXPECT_TRUE(gate.Result()->NewChapterUnlocked);
    EXPECT_FALSE(gate.Result()->LastAvailableChapterComplete);
    EXPECT_EQ(Bag()->GetQuantity("gate_key"), 0);

    Progress()->CompleteCampaign({.Data = NodeRow("chest")}, 1, chest.Done());
    EXPECT_TRUE(chest.Result()->LastAvailableChapterComplete);
    // The chest before it is done, so only the limit of 51 chapters keeps this one locked.
    EXPECT_FALSE(Progress()->IsChapterUnlocked(52));
    Progress()->CompleteCampaign({.Data = NodeRow("chest")}, 1, again.Done());
    // Opening a chest again gives an empty answer without an error, unlike a battle that is handed
    // in twice.
    EXPECT_THAT(again.Result()->Drops(), testing::IsEmpty());
    ExpectCachesMatchTheServer();
}

TEST_F(CampaignCache, ARevivalNeedsABattleAndAPotion)
{
    Answer<> early, penniless, revived;
    // No battle has been started yet, so this fails before a potion could matter.
    Progress()->ReviveBattle(early.Done());
    EXPECT_EQ(early.Error()->message, "Invalid battle");

    Answer<List<std::string>> start;
    Progress()->StartCampaign(NodeRow("a"), start.Done());
    EXPECT_THAT(start.Result(), testing::ElementsAre("go"));
    Progress()->ReviveBattle(penniless.Done());
    // Now a battle is running, and the missing potion is the one thing that fails. The failure
    // must not end the battle, as the next revival belongs to the same one.
    EXPECT_TRUE(penniless.Error());
    Give({{"revive_potion", 1}});
    Progress()->ReviveBattle(revived.Done());
    revived.Wait();
    EXPECT_EQ(Bag()->GetQuantity("revive_potion"), 0);
}

TEST_F(CampaignCache, EventWoundsLastUntilAResetOrTheNextEvent)
{
    using namespace EventBattleUtility;
    // Plays one wave and leaves the hero with 70 health used. The damage is noted between start
    // and completion, and the same 70 goes along with the result.
    const auto wound = [&](std::string_view wave, int stars) {
        Answer<List<std::string>> start;
        Progress()->StartCampaign(NodeRow(wave), start.Done());
        start.Wait();
        SetCharacterHealthUsed("dizuzir", 70);
        Result result;
        Progress()->CompleteCampaign({NodeRow(wave), true, 70}, stars, result.Done());
        result.Wait();
    };
    FetchEvent();
    wound("w1", 3);
    wound("w2", 3);
    ExpectCachesMatchTheServer();
    // Fetching the event again while it runs must not heal anyone.
    EXPECT_FALSE(FetchEvent()->HealthReset);
    EXPECT_EQ(GetCharacterHealthUsed("dizuzir"), 70);

    Answer<> reset;
    // The reset is asked for with the third wave, though the second was the last one won. It
    // clears the wounds and the second wave and keeps the first.
    Progress()->ResetNodesForCampaign(NodeRow("w3"), reset.Done());
    reset.Wait();
    EXPECT_EQ(GetCharacterHealthUsed("dizuzir"), 0);
    EXPECT_THAT(Progress()->FindByChapterAndDifficulty(5000, 1)->CompletedNodeIds, testing::ElementsAre(1));
    EXPECT_FALSE(Progress()->GetNodeForChapterAndDifficulty(3, 5000, 1));

    // A defeat with 0 stars wounds the hero too, which gives the next event something to clear.
    wound("w2", 0);
    EXPECT_GT(GetRainbowEventEndTime(), Sandbox.Now());
    // One second past the start of the next event. The fetch then reports a reset, clears the
    // wounds and forgets even the first wave, which the reset above had kept.
    Sandbox.SetNow(static_cast<double>(GetNextRainbowStartTime() + 1));
    EXPECT_TRUE(FetchEvent()->HealthReset);
    EXPECT_EQ(GetCharacterHealthUsed("dizuzir"), 0);
    EXPECT_FALSE(Progress()->IsNodeCompleted(5000, 1, 1));
    // With no further event to come, the start time is -1.
    EXPECT_EQ(GetNextRainbowStartTime(), -1);
}

TEST_F(CampaignCache, TheHealthPotionRestoresHalfAHeroButNotADeadOne)
{
    using namespace EventBattleUtility;
    const auto hero = Heroes()->SelectedCharacter();
    const int half = hero->GetMaxHealth() / 2;
    // The number counts damage, so a potion subtracts half the maximum health and stops at 0: half
    // - 1 becomes 0 and half + 9 becomes 9. The mark of a dead hero falls by the same half and not
    // to 0. With nothing to heal, as at -5, the potion is not usable.
    for (const auto& [before, after] :
        {std::pair{-5, 0}, {half - 1, 0}, {half + 9, 9}, {DeadHealthUsed, DeadHealthUsed - half}}) {
        SetCharacterHealthUsed(hero->ID, before);
        EXPECT_EQ(IsPotionUsable(hero, "rainbow_health_potion"), before > 0);
        UpdateCharacterWithPotion(hero, "rainbow_health_potion");
        EXPECT_EQ(GetCharacterHealthUsed(hero->ID), after);
    }
    // The revive potion stays off the list even where the list names it.
    const Ptr<ConstantData> listed = Tables()->Constants->FindByPK("rainbow_road_potion_list");
    // The shipped text is kept and put back at the end, because the row belongs to the loaded
    // tables and not to this check.
    const std::string shipped = std::exchange(listed->Value, "rainbow_health_potion,rainbow_revive_potion");
    EXPECT_TRUE(ShouldListPotionInScreen(Tables()->Items->FindByPK("rainbow_health_potion")));
    EXPECT_FALSE(ShouldListPotionInScreen(Tables()->Items->FindByPK("rainbow_revive_potion")));
    listed->Value = "rainbow_revive_potion";
    EXPECT_FALSE(ShouldListPotionInScreen(Tables()->Items->FindByPK("rainbow_health_potion"))) << "not on the list";
    listed->Value = shipped;
}

TEST_F(CampaignCache, ATimedEventRunsStrictlyBetweenItsBoundsOnThePlayersClock)
{
    // The clock runs 2 hours, or 7200 seconds, ahead: 2800 becomes 10000, the start itself, which
    // is still outside. 2801 becomes 10001 and is inside, and 12800 becomes 20000, the end, which
    // is outside again.
    const EventManager::EventInfo event{"e", 10'000, 20'000};
    EXPECT_FALSE(event.isAvailable(2'800, 2));
    EXPECT_TRUE(event.isAvailable(2'801, 2));
    EXPECT_FALSE(event.isAvailable(12'800, 2));

    const auto events = Host->GetOrAddComponent<EventManager>();
    EXPECT_FALSE(events->GetCurrentEvent());
    events->ListEvents({});
    // The list arrives some frames after the request, and until then there is no current event.
    RunUntil([&] { return !events->Events().IsEmpty(); });
    EXPECT_TRUE(events->GetCurrentEvent());
}

}  // namespace
