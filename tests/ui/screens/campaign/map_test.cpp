/*
 * Plays through the campaign's world map and chapter maps as a player would, from a start in the
 * hub. A test sets the progress with SkipTo, opens a map with a mode config, then taps nodes and
 * compares the row of nodes with a short string of letters. The config carries data both ways: it
 * tells the map what to show, and the map writes back to it what it has used up or left. Server
 * refusals and delays are planned before the tap that sends the request.
 */
#include "app/modes/campaign_mode.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/assets/content.h"
#include "engine/render/splines/loft_layer.h"
#include "engine/render/splines/loft_strip.h"
#include "engine/ui/image.h"
#include "progression/campaign_manager.h"
#include "tests/support/campaign_test.h"
#include "tests/support/expected_error.h"
#include "tests/support/finger.h"
#include "ui/screens/campaign/map/map_node_base_controller.h"
#include "ui/screens/campaign/map/map_paths_controller.h"

namespace {

using CampaignMap::MapPathsController;

class Maps : public CampaignTest {
public:
    Maps() { StartInHub(); }

    /// A letter for each node of the chapter on show: 'x' for locked, 'o' for open and '*' for completed.
    static std::string NodeStates()
    {
        std::string states;
        // Interactable is asked first, so a node that cannot be tapped reads 'x' whatever its
        // completion image shows. The tests take the letters in node order: "*oxxxxxxx" means that
        // node 1 is done, node 2 is open and the rest are locked.
        for (const auto& node : engine::FindComponents<CampaignMap::MapNodeBaseController>())
            states += !node->Interactable() ? 'x' : node->CompleteImage->Object()->IsActiveSelf() ? '*' : 'o';
        return states;
    }

    /// How much of the path to that node is lit.
    static float Paint(std::string_view nodeId)
    {
        // PathID comes from the node's own row, so this is the path that leads to the node, not
        // the one that leaves it. The second strip of the layer is the lit one, and its PathLength
        // runs from 0 for dark to 1 for fully lit.
        const auto layer = engine::FindComponent<MapPathsController>()->Lofts[Row(nodeId)->PathID];
        return layer->GetComponents<engine::LoftStrip>()[1]->PathLength;
    }

    static Ptr<CampaignModeConfig> AfterWinning(std::string_view nodeId)
    {
        // The state in which a won battle hands over to the map: CompletedCampaign names the node
        // just won, and the chapter is taken from the same row so that the two agree.
        const auto config = New<CampaignModeConfig>();
        config->CompletedCampaign = Row(nodeId);
        config->ChapterToLoad = Row(nodeId)->Chapter;
        config->DifficultyToLoad = 1;
        return config;
    }

    static Ptr<CampaignModeConfig> Config()
    {
        return GameModeManager::Instance()->CurrentModeData.As<CampaignModeConfig>();
    }
};

TEST_F(Maps, TheWorldLeadsIntoOpenChaptersAndBackOut)
{
    const auto config = New<CampaignModeConfig>();
    config->ChapterToLoad = 1;
    OpenMap(config);
    EXPECT_TRUE(IsVisible("Chapter1/GlowObject"));
    EXPECT_TRUE(IsVisible("Chapter2/Button/Face/LockObject"));
    Tap("Chapter2/Button");
    RunFor(1);
    // Chapter 1 can still be tapped a second after the tap on chapter 2, so the locked chapter has
    // led nowhere.
    Tap("Chapter1/Button");
    WaitUntilTappable(NodeButton("node_1_1"));
    EXPECT_EQ(NodeStates(), "oxxxxxxxx");
    EXPECT_EQ(config->DifficultyToLoad, 1);

    Back();
    WaitUntilTappable("Chapter1/Button");
    // The map writes to the very config it was opened with, and -1 stands for the world map, with
    // no chapter chosen.
    EXPECT_EQ(config->ChapterToLoad, -1);
    Back();
    WaitForMode(GameModeType::MainMode);
}

TEST_F(Maps, ADragThatEndsOnAChapterLeavesItsButtonWorking)
{
    OpenMap();
    RunFor(1);
    Finger finger;
    finger.Press(Find("Chapter1/Button"));
    // Four moves of 4 carry the finger 16 pixels, so lifting it over the button ends a drag and
    // must not count as a tap. The tap further down shows that the button has not been left dead
    // by it.
    finger.Move({4, 0}, 4);
    finger.Lift();
    RunFor(1);
    EXPECT_EQ(Config()->ChapterToLoad, -1);
    Tap("Chapter1/Button");
    Wait(NodeButton("node_1_1"));
}

TEST_F(Maps, AVictoryGrowsBothPathsBeforeTheirNodesOpen)
{
    SkipTo("node_1_5");
    OpenMap(AfterWinning("node_1_4"));
    RunFor(0.5);
    // Half a second in, the paths are still growing: node 4 is done and its own path is lit, but
    // nodes 5 and 6 stay locked until the light arrives.
    EXPECT_EQ(NodeStates(), "****xxxxx");
    EXPECT_EQ(Paint("node_1_4"), 1);
    // Winning node 4 opens two nodes at once, so both paths must be partly lit and by the same
    // amount.
    EXPECT_THAT(Paint("node_1_5"), testing::AllOf(testing::Gt(0.1), testing::Lt(0.9), Paint("node_1_6")));
    RunFor(1);
    EXPECT_EQ(NodeStates(), "****ooxxx");
    EXPECT_EQ(Paint("node_1_6"), 1);
    EXPECT_EQ(Paint("node_1_7"), 0);
    EXPECT_NEAR(engine::ScreenRectOf(Find(NodeButton("node_1_6"))).Center().x, 640, 1);
    // The map clears the victory once it has shown it, so the same config does not play the growth
    // again.
    EXPECT_FALSE(Config()->CompletedCampaign);

    OpenMap(AfterWinning("node_1_3"));
    RunFor(2);
    EXPECT_EQ(NodeStates(), "****ooxxx") << "a replay takes nothing back";
}

TEST_F(Maps, TheEndOfAChapterLeadsToTheWorldMap)
{
    SkipTo("node_2_1");
    const auto config = AfterWinning("node_1_9");
    // With this flag set, the dialogue after the last node ends on the world map, although
    // ChapterToLoad still names chapter 1.
    config->NewChapterUnlocked = true;
    GameModeManager::Instance()->SetMode(GameModeType::CampaignMode, config);
    TapThroughTo("Chapter2/Button");
    EXPECT_TRUE(IsVisible("Chapter2/GlowObject"));
    EXPECT_FALSE(IsVisible("Chapter1/GlowObject"));
    EXPECT_EQ(Config()->DialogueID, "");

    RunFor(1);
    Tap("Chapter4/Button");
    EXPECT_EQ(TextOf("2.2.8_AreaLocked/Frame/Ribbon/Title"), "Chapter 4");
}

TEST_F(Maps, AChapterThatCannotBeShownGivesWayToTheWorldMap)
{
    // No progress has been skipped here, so chapter 2 is still locked and the map falls back to
    // the world.
    OpenChapter(2);
    WaitUntilTappable("Chapter1/Button");
    EXPECT_EQ(Config()->ChapterToLoad, -1);

    // Without the nodes that came at login, the map asks for them.
    CampaignManager::Instance()->FindByChapterAndDifficulty(1, 1)->Nodes.Clear();
    // The refusal is used up by one request, which is why the tap on chapter 1 below gets its
    // nodes and opens.
    Server().Plan().Fail("/campaign/nodes", 403);
    OpenChapter(1);
    DismissAlert();
    WaitUntilTappable("Chapter1/Button");
    EXPECT_EQ(Config()->ChapterToLoad, -1);
    Tap("Chapter1/Button");
    WaitUntilTappable(NodeButton("node_1_1"));
    Back();
    WaitUntilTappable("Chapter1/Button");

    const auto chapter = engine::Content::Template("ui_bundle/Gameboard/ChapterMaps/ChapterMap_01");
    // The component is removed from the shared template, so the chapter made by the next tap comes
    // without it. The expected error must be in place before that tap.
    engine::DestroyImmediate(chapter->GetComponent<MapPathsController>());
    const ExpectedError error("MapPathsController script must be attached");
    Tap("Chapter1/Button");
    // The button is on screen when it is tapped, so waiting for it to go first proves that the
    // chapter was tried before the world map came back.
    WaitUntilGone("Chapter1/Button");
    WaitUntilTappable("Chapter1/Button");
}

TEST_F(Maps, OtherScreensCanOpenANode)
{
    SkipTo("node_1_4");
    const auto config = AfterWinning("node_1_1");
    // Without a completed node there is no victory to play, and the map goes straight to the node
    // it is asked to open.
    config->CompletedCampaign = nullptr;
    config->CampaignToOpen = "node_1_3";
    OpenMap(config);
    // The request is cleared as it is carried out, so a later return to the map does not open the
    // popup again.
    EXPECT_EQ(config->CampaignToOpen, "");
    Tap("PreviousButton");
    RunFor(1);
    EXPECT_EQ(TextOf("2.2.5_BattleNode_1/Frame/Ribbon/Title"), "Toadstool Hollow");
    Back();
    RunFor(1);

    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::OPEN_CAMPAIGN_NODE, Row("node_1_4"));
    RunFor(1);
    EXPECT_EQ(TextOf("2.2.5_BattleNode_1/Frame/Ribbon/Title"), "The Old Footbridge");
}

TEST_F(Maps, ADialogueIsCompletedOnceAndCanBeHeardAgain)
{
    SkipTo("node_1_2");
    OpenChapter(1);
    // The answer is held back for 4 seconds, which leaves time to see that the node is not marked
    // as done before the server has agreed.
    Server().Plan().Stall("/campaign/complete", 4);
    TapNode("node_1_2");
    TapThroughTo(NodeButton("node_1_2"));
    EXPECT_EQ(NodeStates(), "*oxxxxxxx");
    RunUntil([] { return NodeStates() == "**oxxxxxx"; });

    TapNode("node_1_2");
    TapThroughTo(NodeButton("node_1_2"));
    // Hearing the dialogue again is local: the count stays at the one request that completed the
    // node.
    EXPECT_EQ(RequestsTo("/campaign/complete").Count(), 1);
}

TEST_F(Maps, ATreasureCanBeTriedAgainAfterARefusalAndIsGivenOnce)
{
    SkipTo("node_1_5");
    OpenChapter(1);
    Server().Plan().Fail("/campaign/complete", 403);
    TapNode("node_1_5");
    DismissAlert();
    EXPECT_TRUE(IsVisible("GlobalTopBar_v2"));

    // The refusal gave nothing and left the node open, so the same tap now succeeds. The top bar
    // is hidden while the reward is shown and returns with the map.
    TapNode("node_1_5");
    RunFor(0.5);
    EXPECT_FALSE(IsVisible("GlobalTopBar_v2"));
    TapThroughTo(NodeButton("node_1_5"));
    EXPECT_TRUE(IsVisible("GlobalTopBar_v2"));
    EXPECT_EQ(NodeStates(), "*****oxxx");
    EXPECT_EQ(Held("gate_key"), 1);

    TapNode("node_1_5");
    EXPECT_EQ(TextOf("Message"), "You have done all that there was to do in this place.");
}

TEST_F(Maps, AGateTakesItsKeys)
{
    SkipTo("node_1_7");
    Give("gate_key", 1);
    // An item that no table knows, with a need of 0, must still get a cell, which reads "0/0", and
    // must not break the popup.
    Row("node_1_7")->ItemsPreReq.Add({"no_such_item", "0"});
    OpenChapter(1);
    TapNode("node_1_7");
    RunFor(1);
    EXPECT_THAT((List<std::string>{TextOf("ItemCellWidget[1]"), TextOf("ItemCellWidget[2]")}),
        testing::UnorderedElementsAre("1/2", "0/0"));
    EXPECT_FALSE(IsTappable("UnlockButton"));
    Back();

    Give("gate_key", 2);
    Server().Plan().Fail("/campaign/complete/gate", 403);
    TapNode("node_1_7");
    Tap("UnlockButton");
    DismissAlert();
    Tap("UnlockButton");
    RunUntil([] { return NodeStates() == "*******ox"; });
    // The second gift adds to the first: 1 + 2 = 3 keys, less the 2 that the gate takes, leaves 1.
    // The refused attempt has taken none.
    EXPECT_EQ(Held("gate_key"), 1);
}

TEST_F(Maps, EveryPathStartsAtTheNodeThatOpensIt)
{
    SkipTo("node_4_1");
    for (const int chapter : {1, 2, 3}) {
        OpenChapter(chapter);
        const auto paths = engine::FindComponent<MapPathsController>();
        for (const auto& node : engine::FindComponents<CampaignMap::MapNodeBaseController>()) {
            const Ptr<CampaignData> row = node->Row();
            SCOPED_TRACE(row->ID);
            EXPECT_TRUE(node->ActiveImage->GetSprite() && node->CompleteImage->GetSprite());
            // The first node of a chapter has no path leading to it; its sprites have been checked
            // above all the same.
            if (row->Node == 1)
                continue;
            // The path lies on the ground while nodes stand above it, so the start is raised by
            // NodeHeight before it is compared with the node named in PreReqID.
            const Vec3 start = paths->Lofts[row->PathID]->WorldPointAt(0) + engine::Axis::Up * node->NodeHeight;
            EXPECT_THAT(SceneObject::Find(NodeName(row->PreReqID))->Position(), IsNear(start, 0.01f));
        }
    }
}

}  // namespace
