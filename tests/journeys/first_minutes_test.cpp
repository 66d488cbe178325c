#include "app/modes/battle_mode_data.h"
#include "app/modes/game_mode_manager.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/all_tables.h"
#include "core/random_utility.h"
#include "engine/render/display.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "sandbox/call.h"
#include "sandbox/json_tools.h"
#include "tests/support/battle_test.h"
#include "tests/support/book_play.h"
#include "tests/support/dimmer_sight.h"
#include "tests/support/drawing_test.h"
#include "tests/support/guide_sight.h"

#include "tests/support/journey_test.h"
#include "tests/support/pointer_sight.h"
#include "tools/drive/object_names.h"
#include "ui/battle/rewards/team_xp.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/windows/i_top_bar.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/map/map_camera_controller.h"
#include "ui/screens/hub/gacha/new_gacha_widget_controller.h"
#include <span>

namespace {

/// A new player's first ten minutes, by taps alone.
class FirstMinutes : public JourneyTest, public BattlePlay, public BookPlay {
protected:
    void StartAndConsent()
    {
        Start();
        RandomUtility::SetSeed(1);
        engine::Random::Seed(static_cast<uint32_t>(1));
        Tap("ConsentToggle");
        Tap("ConsentButton");
    }

    void Picture(std::string_view what) { Snapshot(fmt::format("first_{:02}_{}", ++_pictures, what)); }

    void ReadDialogue()
    {
        WaitUntilTappable("DialogContainer(Clone)/Background");
        while (IsTappable("DialogContainer(Clone)/Background")) {
            RunFor(4);
            Picture("dialogue");
            Tap("DialogContainer(Clone)/Background");
            RunFor(0.2);
        }
    }

    /// Taps what the finger points at, or else anywhere. Says whether the guide had anything to say.
    bool FollowAdvice()
    {
        if (!IsVisible("Advice"))
            return false;

        // The pointer bobs: it must leave the words and buttons around its anchor in sight all along.
        PointerSight pointer;
        for (int moment = 0; moment < 8; ++moment) {
            RunFor(0.1);
            pointer.Look();
        }
        Advice.Add(FtueManager::Instance()->CurrentFunnelId());
        Picture(Advice.back());
        EXPECT_THAT(pointer.Covered(), testing::IsEmpty()) << "The pointer of " << Advice.back() << " lies over them";
        ExpectTheGuideHidesNothing();
        EXPECT_THAT(DimmerSight::Now().Faults(), testing::IsEmpty());
        if (IsVisible("TutorialFinger(Clone)")) {
            // The finger shows a card of the book going down to the tray, onto one between two others.
            const std::string card = AnchorOfTheStep().substr(std::string_view("book_").size());
            Carry(InBook(card), Find("Tray/AbilityTray/AbilityTrayButton(Clone)[3]")).Lift();
            RunFor(0.5);
            return true;
        }
        if (GuideSight::StepShown()->ComponentIDs.IsEmpty() && GuideSight::StepShown()->AllowPopup) {
            // A word on what lies on the stage lets the press through to it: to the chest when it stands there, or
            // else to the hero, who only turns.
            Tap(IsTappable("Lid") ? "Lid" : "player0");
            RunFor(0.2);
            return true;
        }
        // In battle the figures stay tappable, for they are how a card picks its target, and a hero on show turns.
        const List<drive::TreeLine> tree = Tree();
        const List<drive::TreeLine> open = tree.FindAll([&](const auto& line) {
            // Of a button inside another, the finger presses the inner one: it must be the anchor's too.
            const bool outer = tree.Any(
                [&](const auto& inner) { return inner.TakesTap && inner.Path.starts_with(line.Path + "/"); });
            return line.TakesTap && !outer && !line.Path.starts_with("default_layout")
                && !line.Path.starts_with("CharacterViewController");
        });
        EXPECT_EQ(open.Count(), 1) << "A step leaves just one thing to tap:\n" << TreeText();
        Tap(open.front().Path);
        RunFor(0.2);
        return true;
    }

    /// The guide's bubble and portrait leave the step's window, what the step speaks of and the fighters in sight.
    static void ExpectTheGuideHidesNothing()
    {
        GuideSight sight = GuideSight::Now();
        if (!sight.Hidden().IsEmpty()) {
            // The bubble looks again four times a second: what came under it a moment ago, such as a reveal's hint,
            // it must have left by the next look.
            RunFor(0.3);
            sight = GuideSight::Now();
        }
        EXPECT_THAT(sight.Hidden(), testing::IsEmpty());
    }

    /// Plays the battle as the guide says, until its results or until the guide says that step.
    void FightUntil(std::string_view node, std::string_view step = {})
    {
        RunUntil([] { return Battle() && Battle()->BattleState() == BattleStates::RUNNING; });
        EXPECT_EQ(GameModeManager::Instance()->CurrentModeData.As<BattleModeData>()->SelectedCampaign->ID, node);
        const auto says = [&] { return FtueManager::Instance()->CurrentFunnelId() == step && IsVisible("Advice"); };
        for (int moment = 0; moment < LongestFight && Battle()->BattleState() != BattleStates::RESULTS && !says();
            ++moment) {
            if (!FollowAdvice() && IsPlayersTurn())
                Driver::Tap(moment % 3 == 2 ? "InnateContainer" : "CardTray");  // Its middle card may cost too much.
            RunFor(0.3);
        }
    }

    void Fight(std::string_view node)
    {
        FightUntil(node);
        RunFor(1);
        Picture("chest");
        FollowAdvice();
        CollectChest();
        Wait("ContinueButton");
        RunFor(3);
        Picture("results");
    }

    /// The first anchor that the running step names.
    static std::string AnchorOfTheStep() { return GuideSight::StepShown()->ComponentIDs.front(); }

    /// From the consent prompt, the three tutorial battles, to the team's level-up.
    void WinTheTutorialBattles()
    {
        StartAndConsent();
        for (const char* node : {"node_0_1", "node_0_2"}) {
            ReadDialogue();
            Fight(node);
            Tap("ContinueButton");
        }
        ReadDialogue();
        Fight("node_0_3");
        Wait("0.3_TeamLevelUp");
    }

    /// The three tutorial battles and the level-up, to the hub's welcome.
    void ReachTheHub()
    {
        WinTheTutorialBattles();
        Tap("Next");
        WaitUntilTappable("0.6_PlayerStatsUp/Buttons/Continue");
        Tap("0.6_PlayerStatsUp/Buttons/Continue");
        Tap("ContinueButton");
        WaitForMode(GameModeType::MainMode);
        Wait("Advice");
        RunFor(2);
        NewAdvice();
    }

    /// Into the arena, where keeping the name given is a choice too, through the first match to its chest.
    void FollowTheGuideThroughTheArenasFirstMatch()
    {
        FollowAdviceTo(GameModeType::PVPMode);
        Tap("17_EnterName/Frame/Body/ConfirmButton");
        FollowAdviceUntil([] { return Completed("fte_pvp_name"); }, "the search for a rival");
        WaitForMode(GameModeType::BattleMode);
        FollowAdviceUntil([] { return Completed("fte_colliseum_first"); }, "the first match");
        PlayTheMatchAndGoOn(BattleManager::OPPONENT_TAG);
        FollowAdviceUntil([] { return Completed("fte_pvp_chest"); }, "the first chest unlocking");
    }

    /// An arena match, from the player's first turn back to the lobby.
    static void PlayTheMatchAndGoOn(std::string_view loser)
    {
        ASSERT_TRUE(AwaitPlayersTurn());
        KillAll(loser);
        Wait("17.4.2_PostBattle");
        WaitUntilTappable("ContinueButton");
        Tap("ContinueButton");
        WaitForMode(GameModeType::PVPMode);
    }

    /// From a new account, as the guide leads, to the arena's first chest: the road's first battle, the heroes, the
    /// spellbook, the first pull, the arena's name and first match.
    void FollowTheGuideToTheArenasFirstChest()
    {
        ReachTheHub();
        FollowAdviceTo(GameModeType::BattleMode);
        WinTheBattle();
        FollowAdviceUntil([] { return Completed("fte_gacha_revealed"); }, "the end of the first pull");
        FollowTheGuideThroughTheArenasFirstMatch();
        NewAdvice();
    }

    /// As the guide leads, to the arena's first chest; then down the road alone, to the third level, which opens the
    /// forge.
    void FollowTheGuideToTheArenasFirstChestAndOnToTheThirdLevel()
    {
        FollowTheGuideToTheArenasFirstChest();
        ASSERT_LT(CurrentPlayer::Level(), 3) << "The forge opens on the road, not before.";

        // Then the player goes on down the road alone: a tale, and a battle that brings the third level.
        RunFor(2);
        Picture("arena_after_chest");
        Tap("17.5_ChestUnlock/Frame/CloseButton");
        Tap("17.1_PVPMain/Header/BackButton");
        WaitForMode(GameModeType::MainMode);
        // Home, the guide shows the Book of Records first.
        FollowAdviceUntil([] { return Completed("fte_quests_daily"); }, "the book's daily quests");
        NewAdvice();
        Tap("3.1_Quest/BackButton");
        WaitForMode(GameModeType::MainMode);
        EXPECT_THAT(FtueManager::Instance()->CurrentFunnelId(), testing::Not(testing::HasSubstr("forge")))
            << "The forge is still shut.";
        Tap("AdventureButton");
        WaitForMode(GameModeType::CampaignMode);
        Tap("Chapter1/Button");
        TapNode("node_1_2");
        TapThroughDialogue();
        TapNode("node_1_3");
        Tap("NextButton");
        Tap("FightButton");
        WaitForMode(GameModeType::BattleMode);
        ASSERT_TRUE(AwaitPlayersTurn());
        KillAll(BattleManager::OPPONENT_TAG);
        ASSERT_TRUE(PlayOut());
        CollectChest();
        Wait("0.3_TeamLevelUp");
        Picture("level_three");
        Tap("Next");
        WaitUntilTappable("0.6_PlayerStatsUp/Buttons/Continue");
        Tap("0.6_PlayerStatsUp/Buttons/Continue");
        Tap("ContinueButton");
        WaitForMode(GameModeType::CampaignMode);
        EXPECT_EQ(CurrentPlayer::Level(), 3);
    }

    /// Follows the guide, and waits where it has nothing to say, until the mode is reached.
    void FollowAdviceTo(GameModeType mode)
    {
        FollowAdviceUntil([=] { return GameModeManager::Instance()->CurrentModeType == mode; },
            fmt::format("mode {}", static_cast<int>(mode)));
    }

    void FollowAdviceUntil(const std::function<bool()>& reached, std::string_view what)
    {
        for (double waited = 0; !reached(); waited += 0.5) {
            ASSERT_LT(waited, 30) << "The guide never leads to " << what << ":\n" << TreeText();
            if (!FollowAdvice())
                RunFor(0.5);
        }
    }

    static bool Completed(const std::string& sequence) { return FtueManager::Instance()->IsFTEComplete(sequence); }

    /// The advice given since the last call.
    List<std::string> NewAdvice()
    {
        const int seen = std::exchange(_adviceSeen, Advice.Count());
        return List<std::string>(Advice.begin() + seen, Advice.end());
    }

    /// A battle of the campaign, which the guide leaves to the player.
    static void WinTheBattle()
    {
        ASSERT_TRUE(AwaitPlayersTurn());
        KillAll(BattleManager::OPPONENT_TAG);
        ASSERT_TRUE(PlayOut());
        CollectChest();
        Tap("ContinueButton");
    }

    static bool IsPlayersTurn()
    {
        return ActorController::CurrentTurn() == Ally() && Ally()->ActionPhase() == ActionPhases::PLAYER_ACTIONS;
    }

    static int Held(std::string_view id) { return InventoryManager::Instance()->GetQuantity(id); }

    /// A stop on the chapter's path, brought into view first as a player would.
    static void TapNode(std::string_view nodeId)
    {
        const std::string node = fmt::format("{} - {}", nodeId, Tables()->Campaign->FindByPK(nodeId)->NodeType);
        WaitUntilTappable(node + "/NodeButton");
        engine::FindComponent<CampaignMap::MapCameraController>()->FocusOn(SceneObject::Find(node)->Position());
        RunFor(0.5);
        Tap(node + "/NodeButton");
    }

    /// A tale on the road, read to its end.
    void TapThroughDialogue()
    {
        ReadDialogue();
        WaitForMode(GameModeType::CampaignMode);
    }

    /// Quits where the game stands and starts it again on the same data. It comes back to the hub, where the guide
    /// must speak at once: with this step's bubble, and its finger when the step points at a button.
    void QuitAndComeBack(std::string_view where, std::string_view takenUp)
    {
        CatchUpWithTheServer();
        HeardBeforeTheQuits.AddRange(Requests);
        Restart();
        WaitForMode(GameModeType::MainMode);
        ASSERT_TRUE(RunUntil([] { return IsVisible("Advice"); }, 10))
            << "After a quit " << where << ", the hub is silent:\n"
            << TreeText();
        RunFor(0.8);
        Picture(fmt::format("back_after_{}", where));
        ASSERT_EQ(FtueManager::Instance()->CurrentFunnelId(), takenUp) << "after a quit " << where;
        const Ptr<FTEData> step = GuideSight::StepShown();
        if (!step->ComponentIDs.IsEmpty() && step->ShowArrow)
            EXPECT_TRUE(IsVisible("FTE_finger_right(Clone)")) << "after a quit " << where << ":\n" << TreeText();
    }

    /// What the sandbox heard over all the starts, with the last.
    int TimesHeard(std::string_view path) const
    {
        const auto isTo = [&](const sandbox::Request& request) { return request.Path == path; };
        return HeardBeforeTheQuits.FindAll(isTo).Count() + Requests.FindAll(isTo).Count();
    }

    /// Follows the guide through that step, quits there, and sees where it takes up.
    void QuitAfter(std::string_view step, std::string_view takenUp)
    {
        FollowAdviceUntil([&] { return !Advice.IsEmpty() && Advice.back() == step; }, step);
        RunFor(1);
        QuitAndComeBack(step, takenUp);
    }

    /// Quits after each step in turn, each paired with the step that the guide must take up again after it.
    void QuitAfterEach(std::span<const std::pair<std::string_view, std::string_view>> quits)
    {
        for (const auto& [step, takenUp] : quits) {
            QuitAfter(step, takenUp);
            if (HasFatalFailure())
                return;
        }
    }

    void PlayIntoTheFirstArenaMatch()
    {
        ReachTheHub();
        FollowAdviceTo(GameModeType::BattleMode);
        WinTheBattle();
        FollowAdviceUntil([] { return Completed("fte_gacha_revealed"); }, "the end of the first pull");
        FollowAdviceTo(GameModeType::PVPMode);
        Tap("17_EnterName/Frame/Body/ConfirmButton");
        FollowAdviceUntil([] { return Completed("fte_pvp_name"); }, "the search for a rival");
        WaitForMode(GameModeType::BattleMode);
    }

    void QuitAndComeBackToTheArena()
    {
        QuitAndComeBack("the_first_arena_match", "fte_hub_arena_back_1");
        FollowAdviceTo(GameModeType::PVPMode);
        ASSERT_TRUE(RunUntil([] { return IsVisible("Advice"); }, 10)) << "The arena is silent:\n" << TreeText();
        EXPECT_THAT(FtueManager::Instance()->CurrentFunnelId(), testing::StartsWith("fte_pvp_retry"))
            << "The match left is lost, and the guide sends the player to fight again.";
    }

    List<std::string> Advice;
    List<sandbox::Request> HeardBeforeTheQuits;

private:
    static constexpr int LongestFight = 1000;

    int _pictures = 0;
    int _adviceSeen = 0;
};

TEST_F(FirstMinutes, LeadFromTheConsentPromptThroughThreeBattlesToTheHub)
{
    WinTheTutorialBattles();
    EXPECT_EQ(TextOf("CurrentLevel"), "2");
    EXPECT_FALSE(IsVisible("ContinueButton")) << "The results stand aside, or their edges show around the popup.";
    Tap("Next");
    WaitUntilTappable("0.6_PlayerStatsUp/Buttons/Continue");
    Picture("heroes");
    EXPECT_FALSE(IsVisible("ContinueButton"));
    Tap("0.6_PlayerStatsUp/Buttons/Continue");
    Tap("ContinueButton");

    WaitForMode(GameModeType::MainMode);
    Wait("Advice");
    RunFor(2);
    OnServer([](sandbox::Call& call) {
        EXPECT_EQ(TextOf("TeamLevelLabel"), "2");
        EXPECT_EQ(TextOf("StatsGroup/Essence"), std::to_string(call.Me().Stat()["soft"].AsInt()));
        EXPECT_EQ(TextOf("StatsGroup/Emeralds"), std::to_string(call.Me().Stat()["premium"].AsInt()));
    });
    while (FollowAdvice()) {}
    WaitForMode(GameModeType::CampaignMode);

    EXPECT_THAT(Advice,
        testing::ElementsAre("fte_battle_01_1", "fte_battle_01_2", "fte_battle_01_3", "fte_battle_01_4",
            "fte_battle_01_5", "fte_battle_02_1", "fte_battle_02_2", "fte_battle_02_3", "fte_battle_03_1",
            "fte_battle_03_2", "fte_hub_welcome_1", "fte_hub_welcome_2", "fte_hub_road_1"));
    EXPECT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_hub_road_2") << "The guide waits on the map.";
}

/// What the guide's word on holding speaks of, held once: the window that the hold opens.
struct HeldOnce {
    const char* Name;
    std::function<std::string()> Held;
    const char* Opens;
};

class FirstHold : public FirstMinutes, public testing::WithParamInterface<HeldOnce> {};

TEST_P(FirstHold, OpensWhatIsHeldAndAnswersTheGuideThatAsksForIt)
{
    StartAndConsent();
    ReadDialogue();
    Fight("node_0_1");
    Tap("ContinueButton");
    ReadDialogue();
    RunUntil([] { return Battle() && Battle()->BattleState() == BattleStates::RUNNING; });
    // Up to the guide's word that a held card tells what it does.
    for (int moment = 0; FtueManager::Instance()->CurrentFunnelId() != "fte_battle_02_3" || !IsVisible("Advice");
        ++moment) {
        ASSERT_LT(moment, 300) << "The guide never asks for a hold:\n" << TreeText();
        if (!FollowAdvice() && IsPlayersTurn())
            Driver::Tap("CardTray");
        RunFor(0.3);
    }
    RunFor(1);
    Picture("hold");

    Hold(GetParam().Held(), 0.7);
    Wait(GetParam().Opens, 1);
    EXPECT_TRUE(Completed("fte_battle_02"));
    RunFor(1);
    EXPECT_FALSE(IsVisible("Advice"));
    Picture(fmt::format("held_{}", GetParam().Name));
}

// "Not sure what a card does, or an enemy? Hold your finger on it to find out."
INSTANTIATE_TEST_SUITE_P(FirstMinutes, FirstHold,
    testing::Values(
        HeldOnce{"card", [] { return std::string("CardTray/AbilityBattleButton(Clone)"); }, "7.3.1_CardView"},
        HeldOnce{"enemy", [] { return drive::UniquePath(BattlePlay::Foe(0)->Object()); }, "1.3.1_EnemyInfo"}),
    [](const testing::TestParamInfo<HeldOnce>& info) { return std::string(info.param.Name); });

TEST_F(FirstMinutes, ResumeAtTheFirstUnfinishedBattle)
{
    StartAndConsent();
    Tap("DialogContainer(Clone)/SkipButton");
    Fight("node_0_1");
    Tap("ContinueButton");
    Tap("DialogContainer(Clone)/SkipButton");
    Wait("Advice");
    FollowAdvice();

    Restart();
    Tap("DialogContainer(Clone)/SkipButton");
    Wait("Advice");
    EXPECT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_battle_02_1");
}

TEST_F(FirstMinutes, QuitWithAChestOfTheTutorialBattlesUnopenedAndMeetItsLessonAtTheNextOne)
{
    // The first battle is won on the server before its chest is opened, so the game comes back to the next one.
    // Quit there again, and the lesson comes with the chest after.
    const std::pair<std::string_view, std::string_view> chests[] = {
        {"node_0_1", "fte_battle_01_5"},
        {"node_0_2", "fte_battle_02_chest_1"},
        {"node_0_3", "fte_battle_03_chest_1"},
    };
    StartAndConsent();
    for (const auto& [node, lesson] : chests) {
        if (node != chests[0].first) {
            CatchUpWithTheServer();
            Restart();
        }
        ReadDialogue();
        FightUntil(node, lesson);
        ASSERT_TRUE(IsVisible("Advice")) << "The chest of " << node << " stands there unexplained:\n" << TreeText();
        ASSERT_EQ(FtueManager::Instance()->CurrentFunnelId(), lesson);
        Picture("chest");
    }
    FollowAdvice();
    CollectChest();
    EXPECT_TRUE(Completed("fte_battle_01"));
    EXPECT_THAT(Advice,
        testing::ElementsAre("fte_battle_01_1", "fte_battle_01_2", "fte_battle_01_3", "fte_battle_01_4",
            "fte_battle_02_1", "fte_battle_02_2", "fte_battle_02_3", "fte_battle_03_1", "fte_battle_03_2",
            "fte_battle_03_chest_1"));
}

TEST_F(FirstMinutes, QuitAtEachStepOnTheRoadAndComeBackToTheGuideWhereItStood)
{
    WinTheTutorialBattles();
    QuitAndComeBack("the_tutorial_battles", "fte_hub_welcome_1");

    // The road leads to the first node's battle over three screens. Whatever of it the player saw, the hub leads
    // to the world map again, and the map on to the node; the battle begun, the hub goes on to the heroes.
    const std::pair<std::string_view, std::string_view> quits[] = {
        {"fte_hub_welcome_1", "fte_hub_welcome_1"},
        {"fte_hub_welcome_2", "fte_hub_road_1"},
        {"fte_hub_road_1", "fte_hub_road_1"},
        {"fte_hub_road_2", "fte_hub_road_1"},
        {"fte_chapter_1_wood_1", "fte_hub_road_1"},
        {"fte_node_1_1_first_1", "fte_hub_road_1"},
        {"fte_node_1_1_first_2", "fte_hub_heroes_1"},
    };
    QuitAfterEach(quits);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(RequestsTo("/campaign/complete").Count(), 0) << "The road's first battle was left unfought.";
}

TEST_F(FirstMinutes, QuitAtEachStepOnTheWayToTheHeroesAndComeBackToTheGuideWhereItStood)
{
    Options.Size = {1024, 768};
    ReachTheHub();
    FollowAdviceTo(GameModeType::BattleMode);
    WinTheBattle();
    WaitForMode(GameModeType::CampaignMode);
    ASSERT_TRUE(RunUntil([] { return IsVisible("Advice"); }, 10));
    ASSERT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_chapter_1_home_1");
    QuitAndComeBack("the_first_nodes_win", "fte_hub_heroes_1");

    // A lesson whose step the server has acted on (the upgrade, the pull) is not begun again: the hub goes on.
    const std::pair<std::string_view, std::string_view> quits[] = {
        {"fte_hub_heroes_1", "fte_hub_heroes_1"},
        {"fte_hub_heroes_2", "fte_hub_heroes_1"},
        {"fte_charman_first_1", "fte_hub_heroes_1"},
        {"fte_charman_first_2", "fte_hub_heroes_1"},
        {"fte_charman_first_3", "fte_hub_cards_1"},
        {"fte_hub_cards_1", "fte_hub_cards_1"},
        {"fte_bookmode_first_1", "fte_hub_cards_1"},
        {"fte_bookmode_first_2", "fte_hub_cards_1"},
        {"fte_bookmode_first_3", "fte_hub_cards_1"},
        {"fte_bookmode_first_4", "fte_hub_gacha_1"},
        {"fte_hub_gacha_1", "fte_hub_gacha_1"},
        {"fte_gacha_first_1", "fte_hub_arena_1"},
    };
    QuitAfterEach(quits);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(TimesHeard("/character/ability/level-up"), 1);
    EXPECT_EQ(TimesHeard("/products/buy"), 1);
}

TEST_F(FirstMinutes, QuitAtEachStepInTheBookOfRecordsAndComeBackToTheGuideWhereItStood)
{
    FollowTheGuideToTheArenasFirstChest();
    Tap("17.5_ChestUnlock/Frame/CloseButton");
    Tap("17.1_PVPMain/Header/BackButton");
    WaitForMode(GameModeType::MainMode);

    // Until the claim the hub leads to the book's first words, and after it to its last.
    const std::pair<std::string_view, std::string_view> quits[] = {
        {"fte_hub_quests_1", "fte_hub_quests_1"},
        {"fte_quests_first_1", "fte_hub_quests_1"},
        {"fte_quests_first_2", "fte_hub_quests_1"},
        {"fte_quests_first_3", "fte_hub_quests_back_1"},
        {"fte_hub_quests_back_1", "fte_hub_quests_back_1"},
    };
    QuitAfterEach(quits);
    if (HasFatalFailure())
        return;
    // The book opens on today's quests again, and the claim lies before the quit: the last words say no more of it,
    // nor point at the tab that is open already.
    FollowAdviceUntil(
        [] { return FtueManager::Instance()->CurrentFunnelId() == "fte_quests_again_1"; }, "the book's last words");
    ASSERT_TRUE(RunUntil([] { return IsVisible("Advice"); }, 5));
    EXPECT_EQ(TextOf("QuestLayout(Clone)/Header"), "Daily Quests");
    EXPECT_THAT(TextOf("Advice"), testing::Not(testing::HasSubstr("earned")));
    EXPECT_FALSE(IsVisible("FTE_finger_right(Clone)"));
    FollowAdviceUntil([] { return Completed("fte_quests_daily"); }, "the daily quests");
    EXPECT_EQ(Advice.back(), "fte_quests_again_1");
    EXPECT_EQ(TimesHeard("/achievements/claim"), 1);
}

TEST_F(FirstMinutes, QuitDuringTheFirstArenaMatchAndComeBackToTheGuideWhereItStood)
{
    PlayIntoTheFirstArenaMatch();
    FollowAdviceUntil([] { return Completed("fte_colliseum_first"); }, "the first match");
    QuitAndComeBackToTheArena();
}

TEST_F(FirstMinutes, QuitBeforeTheFirstArenaMatchsWordsAreTappedAndComeBackToTheGuideWhereItStood)
{
    PlayIntoTheFirstArenaMatch();
    ASSERT_TRUE(RunUntil(
        [] { return FtueManager::Instance()->CurrentFunnelId() == "fte_colliseum_first_1" && IsVisible("Advice"); },
        10))
        << TreeText();
    QuitAndComeBackToTheArena();
}

TEST_F(FirstMinutes, QuitAtEachStepOnTheWayToTheFirstGemAndComeBackToTheGuideWhereItStood)
{
    FollowTheGuideToTheArenasFirstChestAndOnToTheThirdLevel();
    // Until the craft the hub leads to the forge's first words; after it, with the ruby unworn, to the forge and on to
    // a hero's socket.
    const std::pair<std::string_view, std::string_view> quits[] = {
        {"fte_chapter_1_forge_1", "fte_hub_forge_1"},
        {"fte_hub_forge_1", "fte_hub_forge_1"},
        {"fte_gemcraft_first_1", "fte_hub_forge_1"},
        {"fte_gemcraft_first_2", "fte_hub_gems_1"},
        {"fte_hub_gems_1", "fte_hub_gems_1"},
        {"fte_gemcraft_wear_1", "fte_hub_gems_1"},
        {"fte_charman_gems_1", "fte_hub_gems_1"},
    };
    QuitAfterEach(quits);
    if (HasFatalFailure())
        return;
    FollowAdviceUntil([] { return Completed("fte_charman_gems"); }, "the gem set in a hero");
    EXPECT_EQ(TimesHeard("/inventory/gem/craft"), 1);
    EXPECT_THAT(CharacterManager::Instance()->GetCharacterByID("dizuzir")->Gems, testing::ElementsAre("gem_ruby_1"));

    // A quit before the closing words: the server has heard of the gem's lesson, and the heroes say them next time.
    ASSERT_TRUE(RunUntil([] { return FtueManager::Instance()->CurrentFunnelId() == "fte_charman_gems_set_1"; }, 10));
    CatchUpWithTheServer();
    OnServer([](sandbox::Call& call) { EXPECT_TRUE(sandbox::Holds(call.Me().Settings()["fte"], "fte_charman_gems")); });
    HeardBeforeTheQuits.AddRange(Requests);
    Restart();
    WaitForMode(GameModeType::MainMode);
    RunFor(1);
    Tap("Dock/HeroesButton");
    WaitForMode(GameModeType::CharacterManagementMode);
    ASSERT_TRUE(RunUntil([] { return IsVisible("Advice"); }, 10)) << "The heroes are silent:\n" << TreeText();
    EXPECT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_charman_gems_set_1");
}

TEST_F(FirstMinutes, CheckpointsThatTheServerAnswersLateOrNotAtAllLeaveTheGuideWhereItStands)
{
    ReachTheHub();
    // The lessons that go on from a checkpoint wait for what its tap set off, such as the upgrade's reveal or the
    // pull's, which does not wait for the server to say that it has noted the lesson.
    Server().Plan().Stall("/fte/batchUpdateFte", 8, sandbox::Faults::Always);
    FollowAdviceTo(GameModeType::BattleMode);
    WinTheBattle();
    FollowAdviceUntil([] { return Completed("fte_bookmode_upgraded"); }, "the end of the spellbook's lesson");
    EXPECT_THAT(NewAdvice(), testing::IsSupersetOf({"fte_bookmode_first_4", "fte_bookmode_upgraded_1"}));

    FollowAdviceUntil([] { return Completed("fte_gacha_revealed"); }, "the end of the first pull");
    EXPECT_THAT(NewAdvice(),
        testing::ElementsAre("fte_hub_gacha_1", "fte_gacha_first_1", "fte_gacha_revealed_1", "fte_gacha_revealed_2",
            "fte_gacha_revealed_3"));

    // A checkpoint that the server keeps failing ends the session, as any such request does, once the attempts that go
    // again when the server answers something else have failed as well. Back from the title, the lesson is this
    // device's, and the hub leads to the arena's first match again.
    Server().Plan().Clear();
    Server().Plan().Fail("/fte/batchUpdateFte", 500, sandbox::Faults::Always);
    FollowAdviceTo(GameModeType::PVPMode);
    Tap("17_EnterName/Frame/Body/ConfirmButton");
    FollowAdviceUntil([] { return Completed("fte_pvp_name"); }, "the search for a rival");
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    WaitForMode(GameModeType::MainMode);
    ASSERT_TRUE(RunUntil([] { return IsVisible("Advice"); }, 10)) << "The hub is silent:\n" << TreeText();
    EXPECT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_hub_arena_back_1");
}

TEST_F(FirstMinutes, ABattleThatCannotStartLeadsBackToTheTitle)
{
    Server().Plan().Fail("/campaign/start", 400);
    StartAndConsent();
    Tap("DialogContainer(Clone)/SkipButton");
    Wait("GenericPopupDialogue");
    RunFor(1);
    Tap(Tree().Find([](const auto& line) { return line.TakesTap; }).Path);

    Tap("DialogContainer(Clone)/SkipButton");
    Wait("Advice");
}

TEST_F(FirstMinutes, ABattleWhoseNodesCannotBeFetchedLeadsBackToTheTitle)
{
    StartAndConsent();
    Tap("DialogContainer(Clone)/SkipButton");
    Fight("node_0_1");

    // Without the nodes that came at login, the next battle is looked up on the server.
    CampaignManager::Instance()->FindByChapterAndDifficulty(0, 1)->Nodes.Clear();
    Server().Plan().Fail("/campaign/nodes", 400);
    Tap("ContinueButton");
    Wait("GenericPopupDialogue");
    RunFor(1);
    Tap(Tree().Find([](const auto& line) { return line.TakesTap; }).Path);

    WaitForMode(GameModeType::TitleScreenMode);
    Tap("DialogContainer(Clone)/SkipButton");
    Wait("Advice");
    EXPECT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_battle_02_1");
}

TEST_F(FirstMinutes, FollowTheGuideToTheForgeWhenItOpensAndCraftTheFirstGem)
{
    Options.Size = {1024, 768};
    FollowTheGuideToTheArenasFirstChestAndOnToTheThirdLevel();

    const int dust = Held("gem_dust");
    const int essence = CurrentPlayer::Stat()->SoftCurrency;
    // The lesson's craft shows itself as any craft does: the new gem called out, the dust spent, the ruby held.
    FollowAdviceUntil([] { return FtueManager::Instance()->CurrentFunnelId() == "fte_gemcraft_wear_1"; }, "the craft");
    EXPECT_EQ(TextOf("CalloutText"), "+1 Rough Ruby");
    EXPECT_EQ(Held("gem_dust"), dust - 5);
    EXPECT_EQ(Held("gem_ruby_1"), 1);
    FollowAdviceUntil([] { return Completed("fte_gemcraft_wear"); }, "the first gem");
    WaitForMode(GameModeType::CharacterManagementMode);
    FollowAdviceUntil([] { return Completed("fte_charman_gems_set"); }, "the gem set in a hero");
    EXPECT_THAT(NewAdvice(),
        testing::ElementsAre("fte_chapter_1_forge_1", "fte_hub_forge_1", "fte_gemcraft_first_1", "fte_gemcraft_first_2",
            "fte_gemcraft_wear_1", "fte_charman_gems_1", "fte_charman_gems_2", "fte_charman_gems_set_1"));
    RunFor(1);
    Picture("gems_after");

    ASSERT_EQ(RequestsTo("/inventory/gem/craft").Count(), 1);
    EXPECT_EQ(RequestsTo("/inventory/gem/craft").front().Body["gem_id"].AsString(), "gem_ruby_1");
    EXPECT_EQ(Held("gem_dust"), dust - 5);
    EXPECT_EQ(Held("gem_ruby_1"), 0) << "It is in Sefa's socket now.";
    const Ptr<Character> sefa = CharacterManager::Instance()->GetCharacterByID("dizuzir");
    EXPECT_THAT(sefa->Gems, testing::ElementsAre("gem_ruby_1"));
    const int socketCost = Tables()->Gems->FindByPK("gem_ruby_1")->SocketCost;
    EXPECT_EQ(CurrentPlayer::Stat()->SoftCurrency, essence - socketCost);
    OnServer([&](sandbox::Call& call) {
        EXPECT_EQ(call.Me().Count("gem_dust"), dust - 5);
        EXPECT_EQ(call.Me().Count("gem_ruby_1"), 0);
        EXPECT_EQ(call.Me().Stat()["soft"].AsInt(), essence - socketCost);
        for (const base::Json& hero : call.Me().Heroes().Items()) {
            if (hero["gamedata_id"].AsString() == "dizuzir")
                EXPECT_EQ(hero["gems"].Write(), R"(["gem_ruby_1"])");
        }
    });
    EXPECT_FALSE(WindowsManager::Instance()->InTutorial());
}

TEST_F(FirstMinutes, FollowTheGuideFromTheHubToEachPlaceAsItOpens)
{
    Options.Size = {1024, 768};
    ReachTheHub();
    FollowAdviceTo(GameModeType::BattleMode);
    EXPECT_THAT(NewAdvice(),
        testing::ElementsAre("fte_hub_welcome_1", "fte_hub_welcome_2", "fte_hub_road_1", "fte_hub_road_2",
            "fte_chapter_1_wood_1", "fte_node_1_1_first_1", "fte_node_1_1_first_2"));
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeData.As<BattleModeData>()->SelectedCampaign->ID, "node_1_1");
    EXPECT_FALSE(WindowsManager::Instance()->InTutorial());
    WinTheBattle();

    FollowAdviceTo(GameModeType::CharacterManagementMode);
    // The guide sends her to the Level tab to see how near the next level is: the bar shows what the road's battle gave
    // the team, and the guide says what the bar, which has no numbers, stands for.
    FollowAdviceUntil([] { return FtueManager::Instance()->CurrentFunnelId() == "fte_charman_first_3"; }, "the level");
    const TeamXp team = TeamXp::Current();
    ASSERT_GT(team.Xp, 0);
    EXPECT_FLOAT_EQ(Get<UI::ProgressBarWidgetController>("Experience/LevelBar")->Fraction(), team.Fill());
    Wait("Advice");
    EXPECT_THAT(TextOf("Advice"), testing::AllOf(testing::HasSubstr("bar"), testing::HasSubstr("experience")));
    FollowAdviceTo(GameModeType::MainMode);
    EXPECT_THAT(NewAdvice(),
        testing::ElementsAre("fte_chapter_1_home_1", "fte_hub_heroes_1", "fte_hub_heroes_2", "fte_charman_first_1",
            "fte_charman_first_2", "fte_charman_first_3"));

    FollowAdviceTo(GameModeType::BookMode);
    FollowAdviceTo(GameModeType::MainMode);
    EXPECT_THAT(NewAdvice(),
        testing::ElementsAre("fte_hub_cards_1", "fte_bookmode_first_1", "fte_bookmode_first_2", "fte_bookmode_first_3",
            "fte_bookmode_first_4", "fte_bookmode_upgraded_1", "fte_bookmode_upgraded_2"));
    const Ptr<Character> sefa = CharacterManager::Instance()->GetCharacterByID("dizuzir");
    EXPECT_TRUE(sefa->Selected.Contains("dizuzir_lamplightwaltz"));
    EXPECT_EQ(sefa->GetAbilityFromId("dizuzir_lamplightwaltz")->Level, 2);

    // The guide's farewell at the well speaks of every pull that is still free, as the banners show it.
    FollowAdviceUntil(
        [] { return FtueManager::Instance()->CurrentFunnelId() == "fte_gacha_revealed_3"; }, "the well's end");
    Wait("Advice");
    RunFor(1);
    // Both pictures of one frame: with whatever dims the screen, and without.
    List<Ref<engine::CanvasGroup>> dimmers;
    for (const Ref<SceneObject>& dimmer : drive::ObjectsNamed("FTEDimmer(Clone)"))
        dimmers.Add(dimmer->GetComponent<engine::CanvasGroup>());
    DrawingTest::ExcuseDriverLeaks();
    const platform::Bitmap dimmed = engine::Display::Screenshot();
    List<float> alphas;
    for (const Ref<engine::CanvasGroup>& dimmer : dimmers)
        alphas.Add(std::exchange(dimmer->Alpha, 0.0f));
    const platform::Bitmap open = engine::Display::Screenshot();
    for (int index = 0; index < dimmers.Count(); ++index)
        dimmers[index]->Alpha = alphas[index];
    int stillFree = 0;
    for (const Ref<NewGachaWidgetController>& banner : engine::FindComponents<NewGachaWidgetController>()) {
        if (!banner->FreeObject->IsActiveInHierarchy())
            continue;
        ++stillFree;
        EXPECT_THAT(TextOf("Advice"), testing::HasSubstr(banner->Name->GetText()));
        // And it shows that banner as bright as it is.
        const engine::Rect place = engine::ScreenRectOf(banner->Object());
        int counted = 0;
        int darkened = 0;
        for (int y = std::max(0, int(place.y)); y < std::min(open.Height(), int(place.y + place.height)); ++y) {
            for (int x = std::max(0, int(place.x)); x < std::min(open.Width(), int(place.x + place.width)); ++x) {
                const platform::Pixel before = open.At(x, open.Height() - 1 - y);
                const platform::Pixel after = dimmed.At(x, open.Height() - 1 - y);
                const int light = before.R + before.G + before.B;
                if (light < 60)
                    continue;
                ++counted;
                darkened += after.R + after.G + after.B < light * 0.95;
            }
        }
        EXPECT_GT(counted, 0);
        EXPECT_LE(darkened, counted / 20)
            << banner->Name->GetText() << ": " << darkened << " of " << counted << " pixels darkened";
    }
    EXPECT_EQ(stillFree, 1) << "A new player's first day holds one free pull besides the first";
    FollowAdviceUntil([] { return Completed("fte_gacha_revealed"); }, "the end of the first pull");
    EXPECT_THAT(NewAdvice(),
        testing::ElementsAre("fte_hub_gacha_1", "fte_gacha_first_1", "fte_gacha_revealed_1", "fte_gacha_revealed_2",
            "fte_gacha_revealed_3"));
    const List<sandbox::Request> pulls = RequestsTo("/products/buy");
    ASSERT_EQ(pulls.Count(), 1);
    EXPECT_EQ(pulls.front().Body["productId"].AsString(), Tables()->Constants->GetStringConstant("fte_gacha_pack"));

    FollowTheGuideThroughTheArenasFirstMatch();
    EXPECT_THAT(NewAdvice(),
        testing::ElementsAre("fte_hub_arena_1", "fte_pvp_name_1", "fte_pvp_name_2", "fte_colliseum_first_1",
            "fte_pvp_chest_1", "fte_pvp_chest_2"));
    EXPECT_EQ(RequestsTo("/products/chest/timer/start").Count() + RequestsTo("/products/timer/start").Count(), 1);
}

/// Back in the village from the well, the guide speaks of the arena while the top bar slides in.
class BackFromTheWell : public FirstMinutes, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(BackFromTheWell, TheGuideStandsClearOfWhereTheTopBarComesToRest)
{
    Options.Size = GetParam();
    ReachTheHub();
    FollowAdviceTo(GameModeType::BattleMode);
    WinTheBattle();
    FollowAdviceUntil([] { return Completed("fte_gacha_revealed"); }, "the end of the first pull");
    RunUntil([] { return FtueManager::Instance()->CurrentFunnelId() == "fte_hub_arena_1" && IsVisible("Advice"); });

    const Ref<SceneObject> bar = dynamic_cast<const Component&>(*ITopBar::Current()).Object();
    // Where it stands, apart from how its fade draws it.
    const Ref<SceneObject> bubble = SceneObject::Find("DialogObject");
    const auto place = [&] { return std::pair(RectTransform::Of(bubble)->AnchoredPosition(), bubble->LocalScale()); };
    const auto first = place();
    std::set<std::string> over;
    for (const double shown = engine::Time::Now(); engine::Time::Now() < shown + 0.8;) {
        EXPECT_EQ(place(), first) << "It moved " << engine::Time::Now() - shown << " s after it showed";
        for (const GuideSight::Thing& part : GuideSight::Now().Guide) {
            for (const char* counter : {"Energy", "Essence", "Emeralds"}) {
                if (part.Place.Overlaps(engine::ScreenRectOf(bar->FindDescendant(counter))))
                    over.insert(fmt::format("{} over {} at {:.2f} s", part.What, counter, engine::Time::Now() - shown));
            }
        }
        RunFrames();
    }
    EXPECT_THAT(over, testing::IsEmpty());
}

/// The part of it that shows, as its fades and its window's leave it; none when it is switched off.
float ShownShare(const Ref<SceneObject>& object)
{
    if (!object || !object->IsActiveInHierarchy())
        return 0;
    float shown = 1;
    for (Ref<SceneObject> part = object; part; part = part->Parent()) {
        if (const auto group = part->GetComponent<engine::CanvasGroup>())
            shown *= group->Alpha;
    }
    return shown;
}

TEST_P(BackFromTheWell, TheDimmerAndTheFingerComeInWithTheWordsAboutTheArena)
{
    Options.Size = GetParam();
    ReachTheHub();
    FollowAdviceTo(GameModeType::BattleMode);
    WinTheBattle();
    FollowAdviceUntil(
        [] { return FtueManager::Instance()->CurrentFunnelId() == "fte_gacha_revealed_3"; }, "the way back");
    Wait("Advice");
    RunFor(1);
    Tap("GlobalTopBar_v2/Strip/Player/Back/BackButton");

    // Filmed frame by frame, from the tap until the words have come in: the village's dimmer and the finger at the
    // arena show no further than the words about it.
    const std::string words = TextOf("Advice");
    std::set<std::string> early;
    double came = 0;
    for (const double tapped = engine::Time::Now(); engine::Time::Now() < tapped + 6 && came == 0;) {
        RunFrames();
        if (FtueManager::Instance()->CurrentFunnelId() != "fte_hub_arena_1")
            continue;
        const Ref<SceneObject> bubble = SceneObject::Find("DialogObject/Bubble");
        const bool theirs = IsVisible("Advice") && TextOf("Advice") != words;
        const float said = theirs ? ShownShare(bubble) : 0;
        for (const char* part : {"FTEDimmer(Clone)", "FTE_finger_right(Clone)"}) {
            if (const float shown = ShownShare(SceneObject::Find(part)); shown > said + 0.05f)
                early.insert(fmt::format("{} {:.0f}% in at {:.2f} s, the words {:.0f}%", part, shown * 100,
                    engine::Time::Now() - tapped, said * 100));
        }
        if (said >= 1)
            came = engine::Time::Now() - tapped;
    }
    EXPECT_GT(came, 0) << "The words about the arena never came";
    EXPECT_THAT(early, testing::IsEmpty());
    RunFor(0.5);
    EXPECT_FLOAT_EQ(ShownShare(SceneObject::Find("FTEDimmer(Clone)")), 1);
    EXPECT_FLOAT_EQ(ShownShare(SceneObject::Find("FTE_finger_right(Clone)")), 1);
    EXPECT_THAT(DimmerSight::Now().Faults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, BackFromTheWell,
    testing::Values(glm::ivec2{800, 600}, glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}),
    [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(FirstMinutes, AfterLosingTheFirstMatchesTheGuideSendsBackToBattleThenToTheBookOfRecordsAndTheFirstWinToItsChest)
{
    ReachTheHub();
    FollowAdviceTo(GameModeType::BattleMode);
    WinTheBattle();
    FollowAdviceUntil([] { return Completed("fte_gacha_first"); }, "the end of the first pull");
    FollowAdviceTo(GameModeType::PVPMode);
    Tap("17_EnterName/Frame/Body/ConfirmButton");
    FollowAdviceUntil([] { return Completed("fte_pvp_name"); }, "the search for a rival");
    WaitForMode(GameModeType::BattleMode);
    FollowAdviceUntil([] { return Completed("fte_colliseum_first"); }, "the first match");
    PlayTheMatchAndGoOn(BattleManager::PLAYER_TAG);
    NewAdvice();

    // No chest to show, so the guide sends the player back to Battle; the second match is lost too, and the guide
    // speaks again; the third is lost as well.
    FollowAdviceUntil([] { return Completed("fte_pvp_retry"); }, "a second match");
    EXPECT_THAT(NewAdvice(), testing::ElementsAre("fte_pvp_retry_1"));
    EXPECT_FALSE(Completed("fte_pvp_chest"));
    WaitForMode(GameModeType::BattleMode);
    PlayTheMatchAndGoOn(BattleManager::PLAYER_TAG);
    FollowAdviceUntil([] { return Completed("fte_pvp_retry_again"); }, "a third match");
    EXPECT_THAT(NewAdvice(), testing::ElementsAre("fte_pvp_retry_again_1"));
    EXPECT_FALSE(Completed("fte_pvp_chest"));
    WaitForMode(GameModeType::BattleMode);
    PlayTheMatchAndGoOn(BattleManager::PLAYER_TAG);

    // Lost again, and home: the Book of Records follows the arena's lesson, won or not.
    RunFor(2);
    EXPECT_FALSE(IsVisible("Advice"));
    Tap("17.1_PVPMain/Header/BackButton");
    WaitForMode(GameModeType::MainMode);
    FollowAdviceUntil([] { return Completed("fte_quests_daily"); }, "the Book of Records after the arena's losses");
    EXPECT_THAT(NewAdvice(),
        testing::ElementsAre("fte_hub_quests_1", "fte_quests_first_1", "fte_quests_first_2", "fte_quests_first_3",
            "fte_quests_daily_1"));

    // The first win, later, still brings the chest's lesson.
    Tap("3.1_Quest/BackButton");
    WaitForMode(GameModeType::MainMode);
    WaitUntilTappable("ArenaButton/Enter");
    Tap("ArenaButton/Enter");
    WaitForMode(GameModeType::PVPMode);
    WaitUntilTappable("BattleButton");
    Tap("BattleButton");
    WaitForMode(GameModeType::BattleMode);
    PlayTheMatchAndGoOn(BattleManager::OPPONENT_TAG);
    FollowAdviceUntil([] { return Completed("fte_pvp_chest"); }, "the first chest unlocking");
    EXPECT_THAT(NewAdvice(), testing::ElementsAre("fte_pvp_chest_1", "fte_pvp_chest_2"));

    // A later defeat finds the guide silent: it said what to do once.
    Tap("17.5_ChestUnlock/Frame/CloseButton");
    WaitUntilTappable("BattleButton");
    Tap("BattleButton");
    WaitForMode(GameModeType::BattleMode);
    PlayTheMatchAndGoOn(BattleManager::PLAYER_TAG);
    RunFor(2);
    EXPECT_FALSE(IsVisible("Advice"));
}

TEST_F(FirstMinutes, FollowTheGuideThroughTheBookOfRecordsToAClaimedReward)
{
    FollowTheGuideToTheArenasFirstChest();

    // Home from the arena, the way any player goes; from there the guide leads again.
    Tap("17.5_ChestUnlock/Frame/CloseButton");
    Tap("17.1_PVPMain/Header/BackButton");
    WaitForMode(GameModeType::MainMode);
    int essence = 0;
    int emeralds = 0;
    OnServer([&](sandbox::Call& call) {
        essence = call.Me().Stat()["soft"].AsInt();
        emeralds = call.Me().Stat()["premium"].AsInt();
    });
    FollowAdviceTo(GameModeType::BookMode);
    // Beside the purse the book shows what the player holds, and the claim raises it there.
    FollowAdviceUntil(
        [] { return FtueManager::Instance()->CurrentFunnelId() == "fte_quests_first_3"; }, "the first claim");
    EXPECT_EQ(TextOf("Balances/Essence/Amount"), std::to_string(essence));
    EXPECT_EQ(TextOf("Balances/Emeralds/Amount"), std::to_string(emeralds));
    // The claim ends a sequence of its own on the server, so that a player who leaves the book then is not sent back to
    // it.
    FollowAdviceUntil(
        [] { return FtueManager::Instance()->CurrentFunnelId() == "fte_quests_daily_1"; }, "past the first claim");
    OnServer([](sandbox::Call& call) {
        EXPECT_TRUE(sandbox::Holds(call.Me().Settings()["fte"], base::Json("fte_quests_first")));
        EXPECT_FALSE(sandbox::Holds(call.Me().Settings()["fte"], base::Json("fte_quests_daily")));
    });
    FollowAdviceUntil([] { return Completed("fte_quests_daily"); }, "the daily quests again");
    EXPECT_THAT(NewAdvice(),
        testing::ElementsAre("fte_hub_quests_1", "fte_quests_first_1", "fte_quests_first_2", "fte_quests_first_3",
            "fte_quests_daily_1"));
    EXPECT_EQ(TextOf("QuestLayout(Clone)/Header"), "Daily Quests");
    const List<sandbox::Request> claims = RequestsTo("/achievements/claim");
    ASSERT_EQ(claims.Count(), 1);
    EXPECT_EQ(claims.front().Body["a_id"].AsString(), "story_first_lamp");

    // The First Lamp pays 150 essence and 5 emeralds, once on the server and once on the screens.
    const auto stat = [] { return CurrentPlayer::Stat(); };
    RunUntil([&] { return stat()->GetCurrency(Consumables::Types::SoftCurrency) != essence; });
    OnServer([&](sandbox::Call& call) {
        EXPECT_EQ(call.Me().Stat()["soft"].AsInt(), essence + 150);
        EXPECT_EQ(call.Me().Stat()["premium"].AsInt(), emeralds + 5);
    });
    EXPECT_EQ(stat()->GetCurrency(Consumables::Types::SoftCurrency), essence + 150);
    EXPECT_EQ(stat()->TotalPremiumCurrency(), emeralds + 5);
    EXPECT_EQ(TextOf("Balances/Essence/Amount"), std::to_string(essence + 150));
    EXPECT_EQ(TextOf("Balances/Emeralds/Amount"), std::to_string(emeralds + 5));
    Tap("3.1_Quest/BackButton");
    WaitForMode(GameModeType::MainMode);
    Wait("StatsGroup/Essence");
    EXPECT_EQ(TextOf("StatsGroup/Essence"), std::to_string(essence + 150));
    EXPECT_EQ(TextOf("StatsGroup/Emeralds"), std::to_string(emeralds + 5));
}

/// A newcomer who has followed the guide to the arena's first chest, and plays on down the road, following the guide
/// wherever it speaks up again.
class OntoTheRoad : public FirstMinutes {
protected:
    void FollowTheGuideToTheArenasFirstChestAndGoHome()
    {
        FollowTheGuideToTheArenasFirstChest();
        RunFor(1);
        Tap("17.5_ChestUnlock/Frame/CloseButton");
        Tap("17.1_PVPMain/Header/BackButton");
        WaitForMode(GameModeType::MainMode);
    }

    /// Down the Lantern Wood from where the player stands, past the stops already played, until the road of Zudazov
    /// Ariv opens.
    void WalkDownTheWoodUntilZudazovArivOpens(const List<std::string>& played)
    {
        for (const char* node : {"node_1_2", "node_1_3", "node_1_4", "node_1_5", "node_1_6", "node_1_7", "node_1_8"}) {
            if (played.Contains(node))
                continue;
            ASSERT_LT(CurrentPlayer::Level(), 5) << "Zudazov Ariv opens before " << node;
            Play(node);
        }
        ASSERT_EQ(CurrentPlayer::Level(), 5);
        for (const std::string& advice : NewAdvice())
            EXPECT_THAT(advice, testing::Not(testing::HasSubstr("event"))) << "The guide spoke of the road too soon.";
    }

    /// From wherever the guide has left the player, to the Lantern Wood's map, following the guide if it speaks.
    void WalkToTheWood()
    {
        for (double waited = 0; !OnTheWoodsMap(); waited += 0.5) {
            ASSERT_LT(waited, 60) << "The way to the Lantern Wood is lost:\n" << TreeText();
            if (FollowAdvice())
                continue;
            // A sequence between its steps is still the guide's.
            if (!FtueManager::Instance()->InTutorial())
                TakeTheWayToTheWood();
            RunFor(0.5);
        }
    }

    static void TakeTheWayToTheWood()
    {
        const GameModeType mode = GameModeManager::Instance()->CurrentModeType;
        const char* way = mode == GameModeType::CharacterManagementMode ? "Header/BackButton"
            : mode == GameModeType::BookMode                            ? "3.1_Quest/BackButton"
            : mode == GameModeType::MainMode                            ? "AdventureButton"
            : mode == GameModeType::CampaignMode                        ? "Chapter1/Button"
                                                                        : "";
        if (*way && IsTappable(way))
            Driver::Tap(way);
    }

    static bool OnTheWoodsMap()
    {
        return GameModeManager::Instance()->CurrentModeType == GameModeType::CampaignMode
            && IsTappable("ChapterButtons/HubButton") && !FtueManager::Instance()->InTutorial();
    }

    /// Plays the stop as a player who has it to themselves, up to the map again or to the guide's next words.
    void Play(std::string_view node)
    {
        SCOPED_TRACE(node);
        WalkToTheWood();
        TapNode(node);
        const std::string type = Tables()->Campaign->FindByPK(node)->NodeType;
        if (type == "Dialogue") {
            ReadDialogue();
        } else if (type == "Gate") {
            Tap("UnlockButton");
        } else if (type == "Battle") {
            Tap("NextButton");
            Tap("FightButton");
            WaitForMode(GameModeType::BattleMode);
            ASSERT_TRUE(AwaitPlayersTurn());
            KillAll(BattleManager::OPPONENT_TAG);
            ASSERT_TRUE(PlayOut());
            CollectChest();
        }
        TapThroughUntil([] { return OnTheWoodsMap() || IsVisible("Advice"); });
    }

    /// Through what a battle or a stop leaves behind: its chest, the rewards, a new level.
    void TapThroughUntil(const std::function<bool()>& done)
    {
        for (int taps = 0; !done(); ++taps) {
            ASSERT_LT(taps, 100) << "It never lets go:\n" << TreeText();
            const char* const ways[] = {"0.6_PlayerStatsUp/Buttons/Continue", "Next", "ContinueButton", "Continue",
                "SkipButton", "Veil", "DialogContainer(Clone)/Background"};
            if (const auto way = std::ranges::find_if(ways, IsTappable); way != std::end(ways)) {
                if (std::string_view(*way) == "Next")
                    Picture("level_up");
                Driver::Tap(*way);
            }
            RunFor(0.4);
        }
    }
};

TEST_F(OntoTheRoad, FollowTheGuideToZudazovArivWhenItOpensAndIntoItsFirstWave)
{
    Options.Size = {1280, 720};
    FollowTheGuideToTheArenasFirstChestAndGoHome();

    WalkDownTheWoodUntilZudazovArivOpens({});

    FollowAdviceTo(GameModeType::EventCampaignMode);
    // The level that opens the road brings tonics for it, so the potion lesson has some to show. A hero at full health
    // can take none, and the guide says so over the greyed Take.
    FollowAdviceUntil(
        [] { return FtueManager::Instance()->CurrentFunnelId() == "fte_rodevoverez_first_4"; }, "the potions");
    Wait("Advice");
    RunFor(1);
    EXPECT_EQ(Held("rainbow_health_potion"), 2);
    EXPECT_EQ(TextOf("SelectRainbowItemCell/Card/Card/AmountObject/Amount"), "x2");
    EXPECT_EQ(Get<UI::ButtonBaseController>("Take")->State(), ButtonState::DISABLED);
    EXPECT_THAT(TextOf("Advice"),
        testing::AllOf(testing::HasSubstr(TextOf("SelectRainbowItemCell/Name")), testing::HasSubstr("full health")));
    FollowAdviceTo(GameModeType::BattleMode);
    EXPECT_THAT(NewAdvice(),
        testing::ElementsAre("fte_chapter_event_home_1", "fte_hub_event_1", "fte_hub_event_2",
            "fte_rodevoverez_first_1", "fte_rodevoverez_first_2", "fte_rodevoverez_first_3",
            "fte_rodevoverez_first_4"));
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeData.As<BattleModeData>()->SelectedCampaign->ID, "node_1001_1");
    EXPECT_TRUE(Completed("fte_rodevoverez_first"));
    EXPECT_TRUE(Completed("fte_chapter_event_home"));
    EXPECT_FALSE(WindowsManager::Instance()->InTutorial()) << "The wave is the player's own.";

    ASSERT_TRUE(AwaitPlayersTurn());
    KillAll(BattleManager::OPPONENT_TAG);
    ASSERT_TRUE(PlayOut());
    TapThroughUntil([] {
        return GameModeManager::Instance()->CurrentModeType == GameModeType::EventCampaignMode
            && IsTappable("BattleButton");
    });
    RunFor(1);
    Picture("road_after_the_first_wave");
    EXPECT_EQ(TextOf("CheckpointBar/Text"), "1/3");
    EXPECT_FALSE(IsVisible("Advice")) << "The road is the player's own now.";
}

/// Every step of every sequence, from a new account, at the sizes of small and common screens: the guide's bubble
/// and portrait hide nothing of what the step speaks of, nor any word or button of its window.
class EveryStep : public OntoTheRoad, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(EveryStep, LeavesWhatTheGuideSpeaksOfAndItsWindowInSight)
{
    Options.Size = GetParam();
    FollowTheGuideToTheArenasFirstChestAndOnToTheThirdLevel();
    FollowAdviceUntil([] { return Completed("fte_gemcraft_wear"); }, "the first gem");
    WaitForMode(GameModeType::CharacterManagementMode);
    FollowAdviceUntil([] { return Completed("fte_charman_gems"); }, "the gem set in a hero");
    WalkDownTheWoodUntilZudazovArivOpens({"node_1_2", "node_1_3"});
    FollowAdviceTo(GameModeType::EventCampaignMode);
    FollowAdviceTo(GameModeType::BattleMode);

    // Those that show only on a way that this walk does not take: after the first match lost, and the second
    // (`AfterLosingTheFirstMatchesTheGuideSendsBackToBattleThenToTheBookOfRecordsAndTheFirstWinToItsChest`), and after
    // a quit during the first, with the first gem unworn, with a tutorial battle's chest unopened or in the Book of
    // Records past the claim
    // (`QuitAtEachStepInTheBookOfRecordsAndComeBackToTheGuideWhereItStood`).
    const std::set<std::string> otherPaths{"fte_pvp_retry", "fte_pvp_retry_again", "fte_hub_arena_back", "fte_hub_gems",
        "fte_battle_02_chest", "fte_battle_03_chest", "fte_hub_quests_back", "fte_quests_again"};
    std::set<std::string> steps;
    for (const Ptr<FTEData>& step : Tables()->FTE->Items) {
        if (!otherPaths.contains(step->ID))
            steps.insert(fmt::format("{}_{}", step->ID, step->Sequence));
    }
    EXPECT_THAT(std::set<std::string>(Advice.begin(), Advice.end()), testing::ContainerEq(steps))
        << "Walk each step here, or list its sequence among the other ways with the journey that plays it.";
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryStep,
    testing::Values(glm::ivec2{800, 600}, glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}),
    [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

/// The arena's first chest, at the sizes of small and common screens: the dimmer leaves the chest's popup lit, what
/// it holds and how long it takes, and the guide leaves the counters of the screen behind in sight, which the player
/// reads before paying to open it at once. On the way, the maps' medallions stand in soft round holes.
class TheArenasFirstChest : public FirstMinutes, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(TheArenasFirstChest, StaysLitAndLeavesTheCountersInSight)
{
    Options.Size = GetParam();
    FollowTheGuideToTheArenasFirstChest();
    const List<std::string> steps(Advice.begin(), Advice.end());
    EXPECT_THAT(steps,
        testing::IsSupersetOf({"fte_hub_road_2", "fte_chapter_1_wood_1", "fte_gacha_revealed_2", "fte_pvp_chest_2"}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TheArenasFirstChest,
    testing::Values(glm::ivec2{800, 600}, glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}),
    [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
