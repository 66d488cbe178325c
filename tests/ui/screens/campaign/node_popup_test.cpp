/*
 * Tests the popups that open from a campaign node: the battle's details, raiding, starting a fight
 * and the warning that the hero is too weak. Most tests open a node of chapter 1, alter its table
 * row or plan a refusal, and check what the player sees and what has been paid. The last test
 * makes the chapter popup and the hero button directly, without the screens that normally open
 * them.
 */
#include "app/modes/main_mode_config.h"
#include "client/client_manager.h"
#include "progression/character_manager.h"
#include "tests/support/campaign_test.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/map/map_object_controller.h"
#include "ui/screens/campaign/popups/campaign_character_button_controller.h"
#include "ui/screens/campaign/popups/chapter_popup_controller.h"

namespace {

class NodePopup : public CampaignTest {
public:
    NodePopup() { StartInHub(); }

    void OpenNode(std::string_view nodeId)
    {
        OpenChapter(1);
        TapNode(nodeId);
        RunFor(0.5);
    }

    static Ptr<UserStat> Stat() { return ClientManager::Instance()->UserStat(); }
};

TEST_F(NodePopup, TellsOfTheBattleAndItsStars)
{
    SkipTo("node_1_4", 2);
    // The row is changed before the node is opened, so that the popup is built from these values.
    // They come back as a selected lion, "Win within 7 turns" and, from 0.75, "Keep 75% of your
    // hero's health".
    Row("node_1_3")->CharacterToSelect = "lion";
    Row("node_1_3")->HealthReqForStar = 0.75f;
    Row("node_1_3")->TurnReqForStar = 7;
    Row("node_1_3")->DialogIntro = "DIALOGUE_CH1_HARE";
    OpenNode("node_1_3");
    EXPECT_EQ(CharacterManager::Instance()->SelectedCharacter()->GetCharacterData()->ID, "lion");
    EXPECT_THAT((List<std::string>{TextOf("EnemyCellWidget[1]"), TextOf("EnemyCellWidget[2]")}),
        testing::UnorderedElementsAre("x2", "x1"));
    EXPECT_EQ(TextOf("RecommendedMight"), "2");
    EXPECT_EQ(TextOf("RaidButton"), "Raid at 3 stars");
    // The 2 passed to SkipTo falls short of the 3 stars that the button asks for, so the raid is
    // shown but cannot be tapped.
    EXPECT_FALSE(IsTappable("RaidButton") || IsVisible("RefreshButton") || IsVisible("Checkmark"));

    Tap("InfoButton");
    WaitUntilTappable("IntroButton");
    EXPECT_EQ(TextOf("TurnsReqText"), "Win within 7 turns");
    EXPECT_EQ(TextOf("HealthReqText"), "Keep 75% of your hero's health");
    // Only DialogIntro was set on the row, so the intro can be replayed and no outro is offered.
    EXPECT_FALSE(IsVisible("OutroButton") || IsVisible("ResetTimer"));
}

TEST_F(NodePopup, ARaidTakesTheDropsAndEmeraldsBringThemBack)
{
    SkipTo("node_1_2");
    OpenNode("node_1_1");
    // Read before the refused raid, so the check below covers both attempts: the energy may fall
    // by the cost of one raid only.
    const int energy = Stat()->PVE().EnergyLeft();
    Server().Plan().Fail("/campaign/raid", 403);
    Tap("RaidButton");
    DismissAlert();
    Tap("RaidButton");
    RunFor(0.5);
    TapThroughTo("RaidButton");
    EXPECT_EQ(Stat()->PVE().EnergyLeft(), energy - Row("node_1_1")->EnergyRequired);
    EXPECT_EQ(Held("gem_dust"), 3);
    EXPECT_TRUE(IsVisible("Checkmark") && IsVisible("GlobalTopBar_v2"));

    // There is no premium currency yet, so the refresh leads to an offer to buy some instead of
    // failing.
    Tap("RefreshButton");
    Wait("9.5.3_Upsell");
    RunFor(0.5);
    Back();
    Give("hc", 10);
    Tap("RefreshButton");
    WaitUntilGone("RefreshButton");
    EXPECT_FALSE(IsVisible("Checkmark"));
    // The refresh costs exactly the 10 that were given, and it clears the checkmark so that the
    // node can be raided again.
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 0);
}

TEST_F(NodePopup, ABattleThatCannotStartLeavesThePlayerOnTheMap)
{
    OpenNode("node_1_1");
    Tap("NextButton");
    // The cost is raised beyond the player's energy in the shared row, and the old value is kept
    // so that the second half can pay it.
    const int cost = std::exchange(Row("node_1_1")->EnergyRequired, 1000);
    Tap("FightButton");
    Wait("9.5.3.5_EnergyUpsell");
    RunFor(0.5);
    Back();

    Row("node_1_1")->EnergyRequired = cost;
    Server().Plan().Fail("/campaign/start", 403);
    Tap("FightButton");
    DismissAlert();
    // A refusal by the server puts the player back among the chapter's nodes, not in a
    // half-started battle.
    WaitUntilTappable(NodeButton("node_1_1"));
}

TEST_F(NodePopup, WarnsOfABattleAboveThePlayersLevel)
{
    // Opens the chapter afresh on each call, because the three ways out of the warning end on
    // different screens.
    const auto askToFight = [this] {
        OpenNode("node_1_9");
        Tap("NextButton");
        Tap("FightButton");
        WaitUntilTappable("GachaButton");
    };
    SkipTo("node_1_9");
    askToFight();
    Tap("2.2.5_MightTooLow/Frame/Body/Ways/CampaignButton");
    WaitUntilTappable("Chapter1/Button");
    // The world map was opened on top of the battle popup, so going back returns to the same popup
    // with its fight button.
    Back();
    WaitUntilTappable("FightButton");

    askToFight();
    Tap("GachaButton");
    WaitForMode(GameModeType::MainMode);
    const auto hub = GameModeManager::Instance()->CurrentModeData.As<MainModeConfig>();
    // The hub keeps the campaign's config as the mode it came from, with the node to open again on
    // the way back.
    EXPECT_EQ(hub->PrevModeData.As<CampaignModeConfig>()->CampaignToOpen, "node_1_9");

    askToFight();
    // The full path is needed because the battle popup has a FightButton too; this one fights in
    // spite of the warning.
    Tap("2.2.5_MightTooLow/Frame/Body/FightButton");
    TapThroughTo("AutoPlayButton");
    EXPECT_EQ(Foe()->CharacterBase()->ID, "enemy_bellwarden");
}

TEST_F(NodePopup, TheChapterPopupAndTheHeroButtonWorkWithoutAnOpener)
{
    const auto layer = Find("OverlayLayer");
    const auto button
        = UIManager::Create<UI::CampaignCharacterButtonController>("UI/2.0_Campaign/NodeCharacterButton", layer);
    const auto heroes = CharacterManager::Instance();
    const Ptr<Character> first = heroes->SelectedCharacter();
    heroes->SelectCharacterById("lion");
    // The lion is selected, so a button for the first hero starts out idle. The callback is empty,
    // and a tap must still change the selection.
    button->Init(first, {});
    EXPECT_EQ(button->Button->State(), ButtonState::IDLE);
    Tap("NodeCharacterButton");
    EXPECT_EQ(heroes->SelectedCharacter(), first);
    Destroy(button->Object());

    OpenMap();
    WindowsManager::Open<UI::ChapterPopupController>("UI/2.0_Campaign/ChapterPopup", UILayer::POPUP)
        ->SetUpPopup(1, Get<CampaignMap::MapObjectController>("Chapter1"));
    RunFor(0.5);
    EXPECT_TRUE(IsVisible("Difficulty1/Face/Glow") && IsVisible("Difficulty2/Face/LockIcon"));
    Tap("GoButton");
    WaitUntilTappable(NodeButton("node_1_1"));
}

}  // namespace
