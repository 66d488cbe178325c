/*
 * Drives the game from its launcher menu and its prototype screens by tapping labels, then checks
 * which mode, battle or screen follows. One group of tests taps through the launcher (server,
 * switches, a start button) and then signs in; the other starts in the hub and switches to
 * ProtoMode directly. State passes between the steps through singletons and statics such as
 * GameModeManager, DemoFlow and BattleManager, so a test has to wait for a mode before it reads or
 * changes what belongs to it. Battles are awaited in steps: the mode, the BattleManager, then the
 * player's turn. The last two tests need no running game and exercise the map nodes and the file
 * compression alone.
 */
#include "app/device/pause_manager.h"
#include "app/launcher/demo_flow.h"
#include "app/launcher/proto_arena_screen.h"
#include "app/launcher/proto_pre_battle_screen.h"
#include "app/launcher/selector_menu.h"
#include "app/modes/battle_mode.h"
#include "app/modes/main_mode.h"
#include "app/modes/proto_mode.h"
#include "app/movies/movie_player.h"
#include "app/setup.h"
#include "app/tools/build_display.h"
#include "app/tools/compression_helper.h"
#include "app/tools/fps_display.h"
#include "app/tools/map_node.h"
#include "app/tools/node_object.h"
#include "app/tools/offline_data_manager.h"
#include "battle/flow/battle_manager.h"
#include "client/client_manager.h"
#include "client/data/gamedata_manager.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/gzip.h"
#include "platform/storage/preferences.h"
#include "progression/character_manager.h"
#include "tests/support/campaign_battle_test.h"
#include "ui/framework/windows/alert.h"

namespace {

using testing::HasSubstr;

class Launcher : public JourneyTest {
protected:
    void StartInLauncher()
    {
        // Options are filled in before Start(); a test with settings of its own, such as the
        // window size or the login gifts, sets them before it calls this method.
        Options.Launcher = true;
        Start();
        RunFrames(2);
    }

    /// The prototype screens are shown over the bare hub scene.
    void StartInProtoMode()
    {
        StartInHub();
        EnterProtoMode();
    }

    // Needs a game that is already running, but not one in the hub: the demo test also calls it to
    // leave a battle. It returns once the mode has been reached, so a caller may open a prototype
    // screen at once.
    static void EnterProtoMode()
    {
        GameModeManager::Instance()->SetMode(GameModeType::ProtoMode, New<ProtoMode::Config>());
        WaitForMode(GameModeType::ProtoMode);
    }

    // Returns the data of the battle as soon as the manager names BattleMode as the current mode.
    // That may be earlier than WaitForMode is satisfied, so tests that go on into the battle still
    // call that afterwards. If the game is in a battle already, the condition holds at once and
    // the data is that of the old battle.
    static Ptr<BattleModeData> RequestedBattle()
    {
        const Ref<GameModeManager> modes = GameModeManager::Instance();
        RunUntil([modes] { return modes->CurrentModeType == GameModeType::BattleMode; });
        return modes->CurrentModeData.As<BattleModeData>();
    }
};

TEST_F(Launcher, PlaysOnTheChosenServerWithoutDiscovery)
{
    StartInLauncher();
    Snapshot("launcher");
    Tap("LOCAL");
    // Switches the tutorial off, as the two automation tests show: with this tap the sign-in ends
    // in the hub, without it in the intro and the first tutorial battle.
    Tap("FTE");
    Tap("Play!");
    SignIn();
    WaitForMode(GameModeType::MainMode);
    // The server was picked by hand, so nothing may have asked for the configuration that would
    // name one.
    EXPECT_TRUE(RequestsTo("/config.json").IsEmpty());
}

// The parameter is the window's width and height; each size starts a launcher of its own.
class LauncherSizes : public Launcher, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(LauncherSizes, TheLocalAddressReadsWhole)
{
    Options.Size = GetParam();
    StartInLauncher();
    // The size is part of the name, for example launcher_800x600, so that the three runs keep
    // separate snapshots.
    Snapshot(fmt::format("launcher_{}x{}", GetParam().x, GetParam().y));
    const std::string address = ClientManager::AddressOf(ClientManager::Servers::LOCAL);
    // An empty address would equal an empty label, and the comparison below would then pass
    // without showing anything.
    ASSERT_FALSE(address.empty());
    // A field shows the part of its text that fits.
    EXPECT_EQ(TextOf("LocalAddress/Label"), address);
    // The address's line, and the X that clears it, stand inside the field's frame.
    const engine::Rect field = engine::ScreenRectOf(Find("LocalAddress"));
    const Ref<engine::Text> text = Find("LocalAddress/Label")->GetComponent<engine::Text>();
    // This is the rectangle of the text's own object. If it were lower than one line, letters
    // could be cut off even though the string itself is whole.
    const engine::Rect line = engine::ScreenRectOf(text->Object());
    EXPECT_GE(line.height, text->LineHeight());
    // Both ends are compared, here and for the X, so a line that sticks out of the frame on either
    // side is noticed.
    EXPECT_GE(line.y, field.y);
    EXPECT_LE(line.Max().y, field.Max().y);
    const engine::Rect clear = engine::ScreenRectOf(Find("X"));
    EXPECT_GE(clear.y, field.y);
    EXPECT_LE(clear.Max().y, field.Max().y);
    // The X stands at the field's right end, which is the first thing to leave a narrow window
    // such as the one 800 wide.
    EXPECT_LE(clear.Max().x, static_cast<float>(GetParam().x));
}

// The lambda turns each size into the test's suffix, such as 1280x720. GoogleTest accepts only
// letters, digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Sizes, LauncherSizes,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

// Changes each setting by one tap, restarts, and expects to find the new values. The preferences
// are seeded before the launcher starts, at values from which one tap leads to a different label:
// SERVER becomes HIGHEST, and an override of 4 becomes NO.
TEST_F(Launcher, RemembersItsChoices)
{
    platform::Preferences::SetInt("gfx_setting", 5);
    platform::Preferences::SetInt("evo_override_pref", 4);
    StartInLauncher();
    // The order matters. Each string is the label that a button bears at that moment: the two
    // boxes narrow PROD down to the inactive green server, and the last two buttons stand on the
    // page that "Gameplay Settings" opens.
    for (const char* button : {"GFX Settings: SERVER", "PROD", "[ ]", "INACTIVE[ ]", "Gameplay Settings",
             "EVO OVERRIDE: 4", "Player AI: False"})
        Tap(button);

    // Only what was stored outlasts the menu, so the checks below read saved choices and not the
    // state of the old buttons.
    Restart();
    RunFrames(2);
    EXPECT_EQ(ClientManager::GetURI(), ClientManager::AddressOf(ClientManager::Servers::PRODUCTION_GREEN_INACTIVE));
    EXPECT_TRUE(IsVisible("GFX Settings: HIGHEST"));
    // The override and the AI switch are not on the first page, so it has to be opened again after
    // the restart.
    Tap("Gameplay Settings");
    EXPECT_TRUE(IsVisible("EVO OVERRIDE: NO"));
    EXPECT_TRUE(IsVisible("Player AI: True"));
    // The tap has turned on a static flag, which outlives this test within the process. Left on,
    // it could let the AI play the player's side in later battles.
    BattleManager::PlayerAIActive = false;
}

// The displays are hidden until their object receives "Toggle". The launcher runs at 30 frames per
// second, and 1000 ms / 30 gives the 33.3 ms expected here.
TEST_F(Launcher, ShowsTheFrameTimeAndTheBuildWhenAsked)
{
    StartInLauncher();
    const Ref<SceneObject> displays = SceneObject::Find("Displays");
    EXPECT_THAT(TreeText(), Not(HasSubstr("fps")));
    displays->SendMessage("Toggle");
    // Leaves the display some seconds of frames to measure before its figure is read.
    RunFor(5);
    EXPECT_THAT(TreeText(), AllOf(HasSubstr("33.3 ms (30 fps)"), HasSubstr("Build #local")));
}

// The tutorial stays switched on here, and the arena opens all the same.
TEST_F(Launcher, TheArenaIsReachedFromTheLauncherAndPausesOnTheBackKey)
{
    StartInLauncher();
    Tap("LOCAL");
    Tap("ARENA");
    SignIn();
    WaitForMode(GameModeType::ProtoMode);
    Wait("Start Matchmaking!");
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60) << "The arena sets a frame rate of its own";
    // Pausing shows in whether this canvas is enabled; the PauseManager itself can be found in
    // both states.
    const Ref<engine::Canvas> pause = engine::FindComponent<PauseManager>()->GetComponent<engine::Canvas>();
    EXPECT_FALSE(pause->IsEnabled());

    Back();
    // Waits by frames and not by seconds, since the pause sets the time scale to 0.
    RunFrames(2);
    Snapshot("launcher_arena_paused");
    EXPECT_TRUE(pause->IsEnabled());
    EXPECT_EQ(engine::Time::Scale(), 0);
    Back();
    RunFrames(2);
    EXPECT_FALSE(pause->IsEnabled());
    EXPECT_EQ(engine::Time::Scale(), 1);

    // A window that takes the back key keeps it: the arena stays unpaused.
    Alert::Tell("ID_GLOBAL_ERROR", "ID_ERROR_REFUSED");
    // The popup has to be up before the key is pressed, or the arena would get the key and pause.
    Wait("GenericPopupDialogue");
    RunFor(0.5);
    Back();
    WaitUntilGone("GenericPopupDialogue");
    EXPECT_FALSE(pause->IsEnabled());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(Launcher, TheDemoStartsFromTheLauncherAndEachBattleComesBackToIt)
{
    StartInLauncher();
    Tap("LOCAL");
    Tap("FTE");
    Tap("DEMO");
    SignIn();
    WaitForMode(GameModeType::ProtoMode);
    // The second row is used so that the win further down can be seen to lead on to the third,
    // Items[2].
    const std::string second = Tables()->Campaign->Items[1]->GetLocalizedName();
    Wait(second);
    RunFor(0.5);
    Snapshot("launcher_demo_list");
    // The debug screens grow with the screen's width, 1280 here: their text, and the bar of a list that does not fit.
    EXPECT_EQ(DebugGui::Skin().ButtonFontSize, 25);
    EXPECT_EQ(DebugGui::Skin().ScrollbarWidth, 37.5f);
    const Ref<RectTransform> thumb = RectTransform::Of(Find("Scrollbar/Thumb"));
    // The thumb's upper anchor is 1 while the list stands at its start, and sinks as the list is
    // scrolled down.
    const float top = thumb->AnchorMax().y;
    EXPECT_EQ(top, 1);
    Wheel("scroll", -5);
    RunFor(1);
    EXPECT_LT(thumb->AnchorMax().y, top) << "The thumb follows the list down";
    Tap(second);
    EXPECT_EQ(RequestedBattle()->SelectedCampaign, Tables()->Campaign->Items[1]);
    WaitForMode(GameModeType::BattleMode);
    // The mode can be current before its BattleManager exists, so the instance is awaited before
    // anything is asked of it.
    ASSERT_TRUE(RunUntil([] { return bool(BattleManager::Instance()); }));
    ASSERT_TRUE(BattlePlay::AwaitPlayersTurn());

    // Quitting a demo battle leads back to the list.
    BattleManager::Instance()->QuitBattle();
    WaitForMode(GameModeType::ProtoMode);
    // After a quit the count stands at 0 and the list is shown again, where a win would have gone
    // straight on to the next battle.
    EXPECT_EQ(DemoFlow::DemoIndex, 0);
    Wait(second);

    // A won battle leads through the arena to the next one.
    Tap(second);
    WaitForMode(GameModeType::BattleMode);
    ASSERT_TRUE(RunUntil([] { return bool(BattleManager::Instance()); }));
    ASSERT_TRUE(BattlePlay::AwaitPlayersTurn());
    // Only removes the opponents; PlayOut then carries the battle through to its end, which is
    // where the demo learns that it was won.
    BattlePlay::KillAll(BattleManager::OPPONENT_TAG);
    ASSERT_TRUE(BattlePlay::PlayOut());
    const Ptr<CampaignData> third = Tables()->Campaign->Items[2];
    // RequestedBattle would not do here: the mode is still BattleMode from the battle just won, so
    // it would return that one's data. Waiting for the third row itself skips the old battle, and
    // the null check covers the time in the arena, whose mode data is of another type.
    EXPECT_TRUE(RunUntil([&] {
        const auto battle = GameModeManager::Instance()->CurrentModeData.As<BattleModeData>();
        return battle && battle->SelectedCampaign == third;
    }));
    EXPECT_TRUE(DemoFlow::LastFightWon);
    WaitForMode(GameModeType::BattleMode);
    // The previous mode proves that the way led through the arena and not from battle to battle.
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeData.As<BattleModeData>()->PrevModeType, GameModeType::ProtoMode);
}

TEST_F(Launcher, AQuickStartOpensTheHubWithTheTutorialOff)
{
    // Has to be set before the start for the sign-in to bring the calendar that is awaited below.
    WithLoginGifts = true;
    StartInLauncher();
    Tap("LOCAL");
    Tap("QUICK START");
    SignIn();
    WaitForMode(GameModeType::MainMode);
    // The hub of a login: the daily calendar opens, as after any login outside the tutorial.
    Wait("24_DailyLogin");
    EXPECT_FALSE(Setup::FTEEnabled);
    EXPECT_FALSE(Setup::ShouldCallServer()) << "A quick start reports nothing to the server";
    EXPECT_FALSE(engine::FindComponent<ProtoPreBattleScreen>());
    // The hub was entered from the title screen, as in an ordinary login, and not by way of a
    // prototype mode.
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeData.As<MainMode::Config>()->PrevModeType,
        GameModeType::TitleScreenMode);
}

// FTE is left alone, so the tutorial is on. The twin test below differs in that one tap and ends
// in the hub.
TEST_F(Launcher, AnAutomationRunWithTheTutorialOnStartsItsFirstBattle)
{
    StartInLauncher();
    Tap("LOCAL");
    Tap("AUTOMATE");
    SignIn();
    EXPECT_FALSE(Setup::ShouldCallServer());
    // A new player: the intro, then the first tutorial battle.
    ASSERT_TRUE(RunUntil([] { return MoviePlayer::Instance()->IsPlaying(); }));
    RunFor(4);
    // The movie's screen is tapped first, and its skip button after that.
    Driver::Tap("MoviePlayerScreen");
    Tap("SkipButton");
    // Sefa's story before the battle.
    Tap("DialogContainer(Clone)/SkipButton");
    // Chapter 0 is the tutorial's, which tells this battle from one of the later campaign.
    EXPECT_EQ(RequestedBattle()->SelectedCampaign->Chapter, 0);
}

TEST_F(Launcher, AnAutomationRunWithTheTutorialOffOpensTheHub)
{
    WithLoginGifts = true;
    StartInLauncher();
    Tap("LOCAL");
    Tap("FTE");
    Tap("AUTOMATE");
    SignIn();
    WaitForMode(GameModeType::MainMode);
    Wait("24_DailyLogin");
    EXPECT_FALSE(engine::FindComponent<ProtoPreBattleScreen>());
}

// Walks one long way round: arena, pre-battle pages, battle, arena, demo list, and back to the
// pre-battle screen. At each change the screen before it must be gone.
TEST_F(Launcher, TheArenaLeadsThroughThePreBattleScreenIntoABattleAndBackToTheArena)
{
    StartInLauncher();
    Tap("LOCAL");
    Tap("FTE");
    Tap("ARENA");
    SignIn();
    WaitForMode(GameModeType::ProtoMode);
    Wait("Start Matchmaking!");
    Tap("PRE-BATTLE");
    RunFrames(2);
    EXPECT_FALSE(engine::FindComponent<ProtoArenaScreen>()) << "One prototype screen at a time";
    Snapshot("prebattle_from_the_arena");
    // The pages follow in a fixed order: versions, heroes, abilities, quest. "ABILITY SELECT" is
    // the heroes' way on to the abilities.
    Tap("NEXT");
    Tap("ABILITY SELECT");
    Tap("NEXT");
    // The quest page leads back to the abilities, and starts nothing before a campaign row is chosen.
    RunFrames(2);
    EXPECT_FALSE(IsVisible("START"));
    Tap("BACK");
    // Choosing the row is what makes START appear once NEXT has led to the quest page again.
    Tap("PVP ARENA");
    Tap("NEXT");
    RunFrames(2);
    Snapshot("prebattle_quest");
    Tap("START");
    WaitForMode(GameModeType::BattleMode);
    ASSERT_TRUE(RunUntil([] { return bool(BattleManager::Instance()); }));
    ASSERT_TRUE(BattlePlay::AwaitPlayersTurn());
    BattleManager::Instance()->QuitBattle();
    // This quit is followed by a dialog whose first button has to be tapped before the mode
    // changes; the demo's quit needs no such tap.
    Tap("Buttons/First");

    // The start flags choose the screen that the battle comes back to; the corner leads on to the others.
    WaitForMode(GameModeType::ProtoMode);
    EXPECT_EQ(
        GameModeManager::Instance()->CurrentModeData.As<ProtoMode::Config>()->WindowToLoad, ProtoMode::ArenaScreen);
    Wait("Start Matchmaking!");
    Tap("DEMO");
    Wait(Tables()->Campaign->Items[1]->GetLocalizedName());
    EXPECT_FALSE(engine::FindComponent<ProtoArenaScreen>());
    // The corner stands in front of the demo's list, which fills the screen.
    Tap("PRE-BATTLE");
    Wait("One Action / Cooldowns");
    EXPECT_FALSE(engine::FindComponent<DemoFlow>());
}

// DemoIndex names the battle that comes next, so a loss has to step back by one.
TEST_F(Launcher, TheDemoGoesOnAfterAWinAndRepeatsALoss)
{
    StartInProtoMode();
    // The demo counts battles: the Lantern Wood's tale (node_1_2) and treasure (node_1_5) are passed over.
    const std::tuple<int, bool, int, std::string_view> cases[] = {{2, true, 2, "node_0_3"}, {2, false, 1, "node_0_2"},
        {8, true, 0, "node_0_1"}, {4, true, 4, "node_1_3"}, {8, false, 7, "node_1_8"}};
    // With eight battles the indices run from 0 to 7. A win at 2 plays battle 2, while a loss at 2
    // plays 1 again. A win at 8 has passed the last one and starts over at 0, and a loss at 8
    // repeats 7. Index 4 is node_1_3, as node_1_2 does not count.
    for (const auto& [next, won, played, node] : cases) {
        DemoFlow::DemoIndex = next;
        DemoFlow::LastFightWon = won;
        DemoFlow::Open();
        EXPECT_EQ(RequestedBattle()->SelectedCampaign->ID, node);
        // Opening a battle already moves the count past it: after battle 7 it stands at 8, even
        // though nobody has won yet.
        EXPECT_EQ(DemoFlow::DemoIndex, played + 1);
        WaitForMode(GameModeType::BattleMode);
        // Leaves the battle before the next case; otherwise RequestedBattle would find BattleMode
        // still current and could return this case's data.
        EnterProtoMode();
    }
}

TEST_F(Launcher, TheDemosListOffersOnlyRowsThatHoldABattle)
{
    StartInProtoMode();
    DemoFlow::Open();
    const auto nameOf = [](std::string_view node) { return Tables()->Campaign->FindByPK(node)->GetLocalizedName(); };
    Wait(nameOf("node_0_1"));
    Snapshot("launcher_demo_battles");
    // The first eight battles, without the Lantern Wood's tale (node_1_2) and treasure (node_1_5) between them.
    List<std::string> expected;
    for (const char* node :
        {"node_0_1", "node_0_2", "node_0_3", "node_1_1", "node_1_3", "node_1_4", "node_1_6", "node_1_8"})
        expected.Add(nameOf(node));
    const Ref<SceneObject> list = Find("scroll/Content");
    List<std::string> listed;
    // Reads the names of the content's children and not the visible text, so rows that are
    // scrolled out of sight count too.
    for (int row = 0; row < list->ChildCount(); ++row)
        listed.Add(list->Child(row)->Name());
    // Comparing whole lists also catches a wrong order or a row too many.
    EXPECT_EQ(listed, expected);
    // This row stands behind a row that was passed over, so its place in the list differs from its
    // place in the campaign. A list that looked battles up by position would open the wrong one.
    Tap(nameOf("node_1_3"));
    EXPECT_EQ(RequestedBattle()->SelectedCampaign->ID, "node_1_3");
    WaitForMode(GameModeType::BattleMode);
}

TEST_F(Launcher, ThePreBattleScreenLeadsIntoABattleWithWaves)
{
    StartInProtoMode();
    // The reference is kept because the test starts the battle through the screen itself at the
    // end.
    const Ref<ProtoPreBattleScreen> screen = ProtoPreBattleScreen::Open(nullptr);
    RunFrames(2);
    Snapshot("prebattle_versions");
    Tap("NEXT");
    RunFrames(2);
    Snapshot("prebattle_heroes");
    Tap("ABILITY SELECT");
    RunFrames(2);
    Snapshot("prebattle_abilities");
    const Ptr<Character> hero = CharacterManager::Instance()->SelectedCharacter();
    // Takes the hero's cards away and keeps them in one step. Without a selected card the page
    // must not offer NEXT; the cards are put back below, before the test moves on.
    const List<std::string> cards = std::exchange(hero->Selected, {});
    RunFrames(2);
    EXPECT_FALSE(IsVisible("NEXT"));

    // The developers' tools show the purse, and lead back.
    Tap("DEV TOOLS");
    RunFrames(2);
    Snapshot("prebattle_dev_tools");
    const int gold = static_cast<int>(ClientManager::Instance()->UserStat()->SoftCurrency);
    EXPECT_THAT(TreeText(), AllOf(HasSubstr(fmt::format("Gold: {}", gold)), HasSubstr("Energy: 30")));
    Tap("BACK");
    RunFrames(2);
    // This row belongs to the abilities page, so BACK has returned there and not to the first
    // page.
    EXPECT_TRUE(IsVisible("PVP ARENA"));

    hero->Selected = cards;
    Tap("PVP ARENA");
    Tap("NEXT");
    // Calls the screen directly instead of tapping START, so the check is about the battle's data
    // and not the button.
    screen->StartGame();
    EXPECT_FALSE(RequestedBattle()->Waves.IsEmpty());
}

// The server never started these battles, and would refuse their results: a won or lost one ends as a quit does.
TEST_F(Launcher, ABattleFoughtToItsEndFromThePreBattleScreenComesBackToTheLauncher)
{
    StartInProtoMode();
    // The first round kills the opponents and is a win, the second kills the player's team and is
    // a loss. Both must end in the same place.
    for (const std::string_view loser : {BattleManager::OPPONENT_TAG, BattleManager::PLAYER_TAG}) {
        // Adds the loser's tag to any failure message, which would otherwise not tell the two
        // rounds apart.
        SCOPED_TRACE(loser);
        const Ref<ProtoPreBattleScreen> screen = ProtoPreBattleScreen::Open(nullptr);
        RunFrames(2);
        Tap("NEXT");
        Tap("ABILITY SELECT");
        Tap("PVP ARENA");
        Tap("NEXT");
        screen->StartGame();
        WaitForMode(GameModeType::BattleMode);
        ASSERT_TRUE(RunUntil([] { return bool(BattleManager::Instance()); }));
        ASSERT_TRUE(BattlePlay::AwaitPlayersTurn());
        BattlePlay::KillAll(loser);
        ASSERT_TRUE(BattlePlay::PlayOut());

        WaitForMode(GameModeType::ProtoMode);
        // An error popup or a late request would need a moment to show up; checked at once, their
        // absence would prove little.
        RunFor(1);
        EXPECT_FALSE(IsVisible("GenericPopupDialogue")) << TreeText();
        EXPECT_TRUE(RequestsTo("/campaign/complete").IsEmpty());
    }
}

// The search goes no further than its notice here; the test only asks that the screen says it is
// waiting.
TEST_F(Launcher, TheArenaScreenWaitsForTheClient)
{
    StartInProtoMode();
    ProtoArenaScreen::Open();
    Tap("Start Matchmaking!");
    RunFrames(2);
    Snapshot("arena_matchmaking");
    EXPECT_THAT(TreeText(), HasSubstr("Matchmaking In Progress!"));
}

using DeveloperTools = EngineTest;

// The two nodes point at each other. InitNode has to pass from the first to the second and stop
// when it meets a node that it has been to, or it would never return.
TEST_F(DeveloperTools, AMapWithALoopInitialises)
{
    const Ref<MapNode> first = Spawn<MapNode>();
    const Ref<MapNode> second = Spawn<MapNode>();
    first->connections = {second};
    second->connections = {first};
    first->InitNode();
    EXPECT_EQ(second->currState, MapNode::STATE::INITIALIZED);
}

// Failure comes first on purpose: the second call can succeed only if the failed one has left the
// source in place.
TEST_F(DeveloperTools, CompressingReplacesTheSourceOnlyWhenItWorked)
{
    const auto source = platform::Folders::Data() / "notes.txt";
    const auto packed = platform::Folders::Data() / "notes.gz";
    platform::WriteFile(source, "lanterns");
    // The target lies below a regular file, where no file can be created, so writing it must fail.
    EXPECT_FALSE(CompressionHelper::Compress(source, source / "below a file"));
    EXPECT_TRUE(CompressionHelper::Compress(source, packed));
    // Unpacking shows that the content survived, which matters because the source is deleted after
    // a success.
    EXPECT_EQ(platform::Gunzip(platform::ReadFile(packed)), "lanterns");
    EXPECT_FALSE(std::filesystem::exists(source));
}

}  // namespace
