/*
 * Walks the campaign in table order up to the last available chapter, completing each node once.
 * Progress carries over, so the level that a battle recommends has to come from the nodes before
 * it. Ending dialogues are gathered on the way and looked up afterwards.
 */
#include "client/data/tables/constant_data.h"
#include "client/data/tables/progress/dialogue_data.h"
#include "sandbox/energy.h"
#include "tests/support/progression_test.h"

namespace {

using CampaignRoad = ProgressionTest;

TEST_F(CampaignRoad, OneVictoryAtEachNodeGivesTheKeysAndTheLevelForTheNext)
{
    const int lastChapter = Tables()->Constants->GetIntConstant("max_chapters_available");
    List<std::string> endings;
    for (const Ptr<CampaignData>& node : Tables()->Campaign->Items) {
        if (node->Chapter > lastChapter)
            continue;
        SCOPED_TRACE(node->ID);
        Ptr<CampaignCompletedResponse> result;
        if (const Ptr<BattleData> battle = node->GetBattle()) {
            EXPECT_GE(Stat()->Level, battle->RecommendedLevel);
            // The cost is added first, so that the walk does not depend on the energy left over.
            OnServer([&](sandbox::Call& call) { sandbox::Energy::ForCampaign(call).Add(node->EnergyRequired); });
            result = Finish(node->ID, 1);
        } else {
            Answer<Ptr<CampaignCompletedResponse>> answer;
            if (node->NodeType == "Gate")
                Progress()->CompleteGate(node, 1, answer.Done());
            else
                Progress()->CompleteCampaign({.Data = node}, 1, answer.Done());
            result = answer.Result();
        }
        ASSERT_TRUE(result);
        if (node->DialogOutro && (result->NewChapterUnlocked || result->LastAvailableChapterComplete))
            endings.Add(fmt::format("DIALOGUE_CH{}_END", node->Chapter));
    }

    // Comparing a count with a chapter number works because chapters count from 1: if the last is
    // 3, the endings are those of chapters 1, 2 and 3.
    EXPECT_EQ(endings.Count(), lastChapter);
    for (const std::string& ending : endings)
        EXPECT_FALSE(Tables()->Dialogue->GetDialogueSequence(ending).IsEmpty()) << ending;
    EXPECT_EQ(Bag()->Inventory()->GetItemQuantity("gate_key"), 0);
    EXPECT_TRUE(Heroes()->GetCharacterByID("jack")->Unlocked());
    ExpectCachesMatchTheServer();
}

}  // namespace
