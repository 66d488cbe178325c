/*
 * Plays the first campaign chapter through the game's own screens and checks what the taps leave
 * behind in the client's managers. A test starts in the hub, walks to the map, enters nodes by
 * their buttons, and reads stars, cards and held items afterwards. Progress that would take long
 * to earn is handed out with Give and SkipTo, and a server failure is planned before the tap that
 * sends the request. CampaignJourney holds the steps that several tests share; they follow one
 * another strictly, as each expects the screen where the last one ended.
 */
#include "tests/support/campaign_test.h"

#include "client/client_error_manager.h"
#include "client/data/localization/localize.h"
#include "client/kept_results.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "tests/support/agreement.h"
#include "tests/support/book_play.h"

namespace {

class CampaignJourney : public CampaignTest, public BookPlay {
public:
    // Starts from the hub. It returns only once the chapter's button has gone and the map's own
    // button takes taps, so that a following TapNode does not land on a screen still changing.
    static void WalkToTheFirstChapter()
    {
        Tap("GateButton");
        Tap("Chapter1/Button");
        WaitUntilGone("Chapter1/Button");
        WaitUntilTappable("HubButton");
    }

    // Waits for the player's turn before it strikes the opponents, then plays the battle out. An
    // ASSERT leaves only this function, so after a failure here the calling test still goes on.
    static void Win()
    {
        TapThroughTo("AutoPlayButton");
        ASSERT_TRUE(AwaitPlayersTurn());
        KillAll(BattleManager::OPPONENT_TAG);
        ASSERT_TRUE(PlayOut());
    }

    static Ptr<Character> Sefa() { return CharacterManager::Instance()->GetCharacterByID("dizuzir"); }
    static int Stars(int node) { return CampaignManager::Instance()->GetNodeStars(1, 1, node); }
};

TEST_F(CampaignJourney, FromTheHubThroughABattleToTheGateAndItAllLasts)
{
    StartInHub();
    // The card given here is the one that is put in the tray, upgraded, and looked for at the end
    // at level 2.
    Give("dizuzir_lamplightwaltz", 2);
    Give("sc", 100);
    Give("xp", 50);
    WalkToTheFirstChapter();
    TapNode("node_1_1");
    Tap("NextButton");
    RunFor(0.5);
    Snapshot("hero");

    Tap("LoadoutButton");
    WaitForMode(GameModeType::BookMode);
    RunFor(1);
    // The drop puts the new card where the old one lay, which is why the next tap looks for it in
    // the tray and no longer in the book.
    Carry(InBook("dizuzir_lamplightwaltz"), InTray("dizuzir_wingdust")).Lift();
    RunFor(0.2);
    TapOn(InTray("dizuzir_lamplightwaltz"));
    Tap("UpgradeButton");
    RunFor(4);
    Tap("CloseButton");
    Tap("AcceptButton");

    Tap("FightButton");
    WaitForMode(GameModeType::BattleMode);
    ASSERT_TRUE(AwaitPlayersTurn());
    ASSERT_TRUE(PlayOut());
    CollectChest();
    TapThroughTo(NodeButton("node_1_1"));
    // This must come straight after the tap-through: once the wait below has ended, the node does
    // take taps.
    EXPECT_FALSE(IsTappable(NodeButton("node_1_2"))) << "the path is still growing";
    WaitUntilTappable(NodeButton("node_1_2"));
    Snapshot("won");
    EXPECT_TRUE(IsVisible(NodeName("node_1_1") + "/StarsController/Star1/Lit"));
    const int stars = Stars(1);

    SkipTo("node_1_7");
    Give("gate_key", 1);
    OpenChapter(1);
    TapNode("node_1_3");
    Tap("RaidButton");
    RunFor(0.5);
    TapThroughTo("RaidButton");
    Back();
    Give("gate_key", 1);
    TapNode("node_1_7");
    Tap("UnlockButton");
    WaitUntilTappable(NodeButton("node_1_8"));
    // Read after the last reward, so that a reward credited a second time later on would make the
    // amounts differ at the end.
    const int dust = Held("gem_dust");

    // The battle's chest, the raid and the gate each credited what they brought once.
    ExpectCachesMatchTheServer(*this);
    WaitForMode(GameModeType::MainMode);
    WalkToTheFirstChapter();
    WaitUntilTappable(NodeButton("node_1_8"));
    EXPECT_GE(Stars(1), stars);
    EXPECT_EQ(Held("gate_key"), 0);
    EXPECT_EQ(Held("gem_dust"), dust);
    EXPECT_TRUE(Sefa()->Selected.Contains("dizuzir_lamplightwaltz"));
    EXPECT_EQ(Sefa()->GetAbilityFromId("dizuzir_lamplightwaltz")->Level, 2);
}

TEST_F(CampaignJourney, ACardHeldOpenAsTheLastFoeFallsLeavesTheChestTappable)
{
    StartInHub();
    WalkToTheFirstChapter();
    TapNode("node_1_1");
    Tap("NextButton");
    Tap("FightButton");
    WaitForMode(GameModeType::BattleMode);
    ASSERT_TRUE(AwaitPlayersTurn());
    // The card must be open before the battle is played out, or the test would pass without ever
    // covering the stage.
    Hold("InnateContainer/AbilityBattleButton(Clone)", 0.7);
    Wait("7.3.1_CardView");

    ASSERT_TRUE(PlayOut());
    EXPECT_FALSE(IsVisible("7.3.1_CardView"));
    // Any tap on the stage opens the chest.
    Tap("chr_dizuzir");
    Wait("9.3_TreasureOpening");
}

TEST_F(CampaignJourney, TheBossOpensTheNextChapter)
{
    StartInHub();
    Give("xp", 440);
    SkipTo("node_1_9");
    WalkToTheFirstChapter();
    TapNode("node_1_9");
    Tap("NextButton");
    Tap("FightButton");
    Win();
    CollectChest();
    TapThroughTo("Chapter2/Button");
    Tap("Chapter2/Button");
    WaitUntilTappable(NodeButton("node_2_1"));
}

TEST_F(CampaignJourney, AFatalErrorLeadsToANewSignInWithNothingBlocked)
{
    const auto fatal = base::Json::Object({{"message", "ID_ERROR_REFUSED"}, {"statusCode", 500}, {"fatal", true}});
    // Each road names the request that fails, the node to tap, and the buttons that lead from the
    // node to that request.
    const std::tuple<const char*, const char*, List<const char*>> roads[] = {
        {"/campaign/start", "node_1_4", {"NextButton", "FightButton"}},
        {"/campaign/raid", "node_1_4", {"RaidButton"}},
    };
    StartInHub();
    Give("xp", 50);
    SkipTo("node_1_5");
    for (const auto& [path, node, buttons] : roads) {
        SCOPED_TRACE(path);
        WalkToTheFirstChapter();
        Server().Plan().FailWith(path, fatal);
        TapNode(node);
        for (const char* button : buttons)
            Tap(button);
        DismissAlert();
        // Seeing the title first proves that the session ended. The hub that follows is where the
        // next turn of the loop starts its walk.
        WaitForMode(GameModeType::TitleScreenMode);
        WaitForMode(GameModeType::MainMode);
    }
    // A result is kept on the device, and the server failing on it ends no session: the player is told that it is
    // kept, stays where they are, and it goes again by itself. Counted, the player is told what it brought.
    WalkToTheFirstChapter();
    Server().Plan().FailWith("/campaign/complete", fatal);
    TapNode("node_1_5");
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue/Frame/Body/Note/Message"); }, 10));
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize(QEL::Client::KeptResults::KeptMessage));
    DismissAlert();
    EXPECT_FALSE(ClientErrorManager::FatalErrorActive);
    // The second note uses the same popup as the first, so without the dismissal above this wait
    // would end at once on the old message.
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue/Frame/Body/Note/Message"); }, 30));
    EXPECT_THAT(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), testing::HasSubstr("20 Emeralds"));
    DismissAlert();
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::CampaignMode);
    // The node that both fatal errors struck must open again.
    TapNode("node_1_4");
    WaitUntilTappable("NextButton");
}

}  // namespace
