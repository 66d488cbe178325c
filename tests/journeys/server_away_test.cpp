#include "app/modes/pvp_mode.h"
#include "base/clock.h"
#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/held_requests.h"
#include "client/kept_results.h"
#include "client/services/user_service.h"
#include "platform/base64.h"
#include "progression/campaign_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "sandbox/call.h"
#include "sandbox/deeds.h"
#include "sandbox/player.h"
#include "tests/support/campaign_test.h"
#include "ui/framework/loading/throbber_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

using QEL::Client::HeldRequests;
using QEL::Client::KeptResults;

constexpr auto CompletePath = "/campaign/complete";
constexpr auto AlertText = "GenericPopupDialogue/Frame/Body/Note/Message";
constexpr auto AlertTitle = "GenericPopupDialogue/Frame/Ribbon/Title";
/// Longer than any test runs: a request that reached the server while it was away is never answered.
constexpr double Never = 1e7;

/// The server stops, with the connections that it had, and later starts again on the same address.
class ServerAway : public CampaignTest {
public:
    void GoAway()
    {
        Server().Plan().Stall("*", Never, sandbox::Faults::Always);
        Server().DropSockets(false);
    }

    /// The server's process is gone: nothing listens, so every connection fails at once.
    void Die()
    {
        Server().Plan().Drop("*", sandbox::Faults::Always);
        Server().DropSockets(false);
    }

    /// The same, with the battle's result on a connection that the server took before it died, and never answers.
    void DieWithTheResultOnTheWire()
    {
        Server().Plan().Stall(CompletePath, Never, sandbox::Faults::Always);
        Die();
    }

    void ComeBack()
    {
        Server().Plan().Clear();
        Server().DropSockets(true);
    }

    /// Fights node 1_4 to a win while the server is away.
    void WinWhileAway(void (ServerAway::*leave)() = &ServerAway::GoAway)
    {
        StartInHub();
        FightNode14();
        (this->*leave)();
        ASSERT_TRUE(WinTheBattle());
    }

    /// Reads the alert that says that the battle's result is kept, and leaves the battle from its results.
    static void LeaveTheKeptBattle()
    {
        ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::LongestWaitSeconds + 5));
        DismissAlert();
        WaitUntilTappable("ContinueButton");
        Tap("ContinueButton");
        WaitForMode(GameModeType::CampaignMode);
    }

    /// Keeps a win of node 1_4 while the server is away, reads the alert, and comes back to the node's Fight, while
    /// the server is still away. Returns what the server had credited before.
    std::pair<int, int> KeepAWinAndComeBackToItsNode()
    {
        WinWhileAway();
        const auto before = Credited();
        LeaveTheKeptBattle();
        OpenChapter(1);
        TapNode("node_1_4");
        Tap("NextButton");
        return before;
    }

    /// Essence and campaign wins on the server.
    std::pair<int, int> Credited()
    {
        std::pair<int, int> credited;
        OnServer([&](sandbox::Call& call) {
            credited = {call.Me().Stat()["soft"].IntOr(0),
                sandbox::DeedsOf(call, sandbox::Period::Ever)["deeds"]["campaign_win"].IntOr(0)};
        });
        return credited;
    }

    /// The ids that the results went under since the test began.
    std::set<std::string> RequestIds()
    {
        for (const auto& request : RequestsTo(CompletePath))
            _ids.insert(request.Header("qel-req-id"));
        return _ids;
    }

    /// Seconds of play in which nothing ends the session or interrupts the player with an alert.
    static bool NothingInterruptsFor(double seconds)
    {
        for (int second = 0; second < seconds; ++second) {
            RunFor(1);
            if (IsVisible(AlertText) || ClientErrorManager::FatalErrorActive)
                return false;
        }
        return true;
    }

    static bool IsLanternShowing()
    {
        return WindowsManager::Instance()->ThrobberControl()->ThrobberDependencies().Contains(
            "heartbeat_throbber_False");
    }

private:
    std::set<std::string> _ids;

public:
    static int StarsOfTheNode() { return CampaignManager::Instance()->GetNodeStars(1, 1, 4); }
};

TEST_F(ServerAway, AWinWhileTheServerIsAwayIsKeptSaidSoShownAsAWinAndCountedOnceWhenItAnswersAgain)
{
    WinWhileAway();
    const auto before = Credited();
    // Within the attempt's time, the player is told. Meanwhile the lantern shows.
    ASSERT_TRUE(RunUntil(IsLanternShowing, 10));
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::LongestWaitSeconds + 5));
    EXPECT_THAT(TextOf(AlertText), testing::HasSubstr("kept on this device"));
    EXPECT_EQ(TextOf(AlertTitle), "Not confirmed yet");
    EXPECT_FALSE(IsVisible("1_PostBattleResults")) << "the results wait until the alert has been read";
    DismissAlert();

    // Then the battle ends as it would: the victory with its stars, and in place of the server's drops, the words
    // that they come once it has counted the win.
    WaitUntilTappable("ContinueButton");
    RunFor(0.5);
    Snapshot("kept_win_results");
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::BattleMode);
    EXPECT_TRUE(IsVisible("1_PostBattleResults/Frame/Body/StarsController"));
    EXPECT_EQ(TextOf("1_PostBattleResults/Frame/Ribbon/Title"), "Victory!");
    EXPECT_EQ(TextOf("Drops/PendingNote"), Localize("ID_1_REWARDS_PENDING"));
    EXPECT_FALSE(IsVisible("ItemCellWidget(Clone)"));
    Tap("ContinueButton");
    WaitForMode(GameModeType::CampaignMode);
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);
    RunFor(120);
    EXPECT_EQ(Credited(), before);

    ComeBack();
    ASSERT_TRUE(RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, 200));
    const auto after = Credited();
    EXPECT_GT(after.first, before.first);
    EXPECT_EQ(after.second, before.second + 1);
    EXPECT_GT(StarsOfTheNode(), 0) << "the late answer is applied";
    EXPECT_EQ(RequestIds().size(), 1u);
    // The results screen was missed, so the player hears what the win brought.
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, 5));
    EXPECT_EQ(TextOf(AlertTitle), "Result counted");
    EXPECT_THAT(TextOf(AlertText),
        testing::AllOf(testing::HasSubstr("The Old Footbridge"), testing::HasSubstr("140 Essence"),
            testing::HasSubstr("70 Experience"), testing::HasSubstr("2 Tallow")));
    DismissAlert();

    // Nor does what waited on a connection made while it was away end in an alert now that it is back.
    RunFor(200);
    EXPECT_EQ(Credited(), after);
    EXPECT_FALSE(ClientErrorManager::FatalErrorActive);
    EXPECT_FALSE(IsVisible(AlertText));
}

TEST_F(ServerAway, TheVictoryWindowNoLongerSaysThatTheWinWaitsOnceItIsCounted)
{
    Options.Size = {1024, 768};
    WinWhileAway();
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::LongestWaitSeconds + 5));
    DismissAlert();
    WaitUntilTappable("ContinueButton");
    RunFor(0.5);
    Snapshot("kept_win_pending_results");
    EXPECT_EQ(TextOf("Drops/PendingNote"), Localize("ID_1_REWARDS_PENDING"));

    // The player stays on the window while the server comes back and counts the win.
    ComeBack();
    ASSERT_TRUE(RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, 200));
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, 5));
    EXPECT_EQ(TextOf(AlertTitle), "Result counted");
    DismissAlert();
    RunFor(0.5);
    Snapshot("kept_win_counted_results");
    EXPECT_EQ(TextOf("Drops/PendingNote"), Localize("ID_1_REWARDS_COUNTED"));
    EXPECT_EQ(TextOf("1_PostBattleResults/Frame/Ribbon/Title"), "Victory!");
}

TEST_F(ServerAway, AWinKeptAfterThreeFailuresThatIsCountedBeforeItsWindowOpensSaysSoOnIt)
{
    StartInHub();
    FightNode14();
    Server().Plan().Fail(CompletePath, 503, QEL::Client::Client::MAX_ATTEMPTS);
    ASSERT_TRUE(WinTheBattle());
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::LongestWaitSeconds + 5));
    EXPECT_EQ(TextOf(AlertText), Localize(KeptResults::KeptMessage));

    // It goes again by itself ten seconds later and is counted while the player still reads the alert, before the
    // results window opens: the window does not say that the win waits, once the player has heard that it counted.
    ASSERT_TRUE(RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, 60));
    EXPECT_FALSE(IsVisible("1_PostBattleResults"));
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText) && TextOf(AlertTitle) == "Result counted"; }, 5))
        << "its words take the place of the kept ones";
    DismissAlert();
    WaitUntilTappable("ContinueButton");
    RunFor(0.5);
    EXPECT_EQ(TextOf("1_PostBattleResults/Frame/Ribbon/Title"), "Victory!");
    EXPECT_EQ(TextOf("Drops/PendingNote"), Localize("ID_1_REWARDS_COUNTED"));
    EXPECT_EQ(RequestsTo(CompletePath).Count(), QEL::Client::Client::MAX_ATTEMPTS + 1);
}

TEST_F(ServerAway, ADefeatWhileTheServerIsAwayIsKeptAndStillOffersItsReviveAndItsResults)
{
    Options.Language = "fr";
    Options.Size = {1024, 768};
    StartInHub();
    FightNode14();
    GoAway();
    Ally()->DebugSetHealth(1);
    Ally()->SetAI(true);
    ASSERT_TRUE(RunUntil([] { return Battle()->BattlePhase() == BattlePhases::OUTRO_LOSS; }, 120));
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::LongestWaitSeconds + 5));
    EXPECT_EQ(TextOf(AlertTitle), Localize("ID_ERROR_NOT_CONFIRMED_TITLE"));
    DismissAlert();

    // The revive is offered as after any defeat, and giving up shows the defeat, which the server has yet to count.
    WaitUntilTappable("GiveUpButton");
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::BattleMode);
    Tap("GiveUpButton");
    WaitUntilTappable("ContinueButton");
    RunFor(0.5);
    Snapshot("kept_defeat_results");
    EXPECT_EQ(TextOf("1_PostBattleResultslose/Frame/Ribbon/Title"), Localize("ID_1_DEFEAT"));
    EXPECT_EQ(TextOf("1_PostBattleResultslose/Frame/Body/PendingNote"), Localize("ID_1_RESULT_PENDING"));
    EXPECT_FALSE(IsVisible("1_PostBattleResultslose/Frame/Body/Story"));
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);
    Tap("ContinueButton");
    WaitForMode(GameModeType::CampaignMode);

    ComeBack();
    ASSERT_TRUE(RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, 200));
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, 5));
    EXPECT_EQ(TextOf(AlertTitle), Localize("ID_RESULT_COUNTED_TITLE"));
}

TEST_F(ServerAway, RetryAfterAKeptDefeatWhileAwayIsToldWithinTheResultsWaitThatTheDefeatComesFirst)
{
    StartInHub();
    FightNode14();
    GoAway();
    Ally()->DebugSetHealth(1);
    Ally()->SetAI(true);
    ASSERT_TRUE(RunUntil([] { return Battle()->BattlePhase() == BattlePhases::OUTRO_LOSS; }, 120));
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::LongestWaitSeconds + 5));
    DismissAlert();
    WaitUntilTappable("GiveUpButton");
    Tap("GiveUpButton");
    WaitUntilTappable("ReplayButton");

    // The next battle must follow the defeat, which the server has not heard: within a minute the player is told
    // that it waits for the kept result, as at the Fight of a node.
    Tap("ReplayButton");
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::WaiterPatienceSeconds + 5));
    EXPECT_EQ(TextOf(AlertTitle), "Not confirmed yet");
    EXPECT_EQ(TextOf(AlertText), Localize(KeptResults::KeptBeforeNextMessage));
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);

    // Once back, the defeat is counted once.
    DismissAlert();
    ComeBack();
    SignIn();
    ASSERT_TRUE(RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, 200));
    EXPECT_EQ(RequestIds().size(), 1u);
}

TEST_F(ServerAway, ARevivePotionTappedOnAKeptDefeatWhileAwayIsToldWithinTheResultsWaitAndSpendsNothing)
{
    StartInHub();
    OnServer([](sandbox::Call& call) { call.Me().Grant("revive_potion", 2); });
    InventoryManager::Instance()->GetInventory({});
    FightNode14();
    GoAway();
    Ally()->DebugSetHealth(1);
    Ally()->SetAI(true);
    ASSERT_TRUE(RunUntil([] { return Battle()->BattlePhase() == BattlePhases::OUTRO_LOSS; }, 120));
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::LongestWaitSeconds + 5));
    DismissAlert();

    // The revive must come after the defeat that it lifts, which the server does not hear. The player waits a minute at
    // most, rather than until the defeat's last attempt gives up, minutes later, with every button of the window held.
    WaitUntilTappable("ReviveButton");
    EXPECT_EQ(TextOf("PotionQtyText"), "x2");
    Tap("ReviveButton");
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::WaiterPatienceSeconds + 5));
    EXPECT_EQ(TextOf(AlertText), Localize(KeptResults::KeptBeforeNextMessage));
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);
    EXPECT_TRUE(Ally()->Dead());
    DismissAlert();

    // Once the server is back, the defeat is counted once, and no potion went for a revive that never was.
    ComeBack();
    SignIn();
    ASSERT_TRUE(RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, 200));
    EXPECT_EQ(RequestIds().size(), 1u);
    EXPECT_TRUE(RequestsTo("/campaign/revive").IsEmpty());
    InventoryManager::Instance()->GetInventory({});
    RunFor(2);
    EXPECT_EQ(InventoryManager::Instance()->GetQuantity("revive_potion"), 2);
}

TEST_F(ServerAway, AKeptWinWhoseGoingAgainMeetsARefusedTokenIsCountedOnceTheNewSessionHasStood)
{
    // Its own request gives up at once, and it goes again once the server answers.
    WinWhileAway(&ServerAway::Die);
    LeaveTheKeptBattle();
    const auto before = Credited();

    // Back, the server calls the token of its going again expired, once: the game signs in again.
    Server().Plan().Clear();
    Server().Plan().Fail(CompletePath, ClientErrorCodes::TOKEN_EXPIRE_STATUS_CODE);
    Server().DropSockets(true);
    ASSERT_TRUE(
        RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, HeldRequests::WaitAfterLoginSeconds + 60));
    EXPECT_EQ(Credited().second, before.second + 1);
    EXPECT_GT(StarsOfTheNode(), 0);
    EXPECT_EQ(RequestIds().size(), 1u);
}

TEST_F(ServerAway, AWinKeptThroughAQuitIsSentAtTheNextLoginUnderItsFirstIdAndCountedOnce)
{
    WinWhileAway();
    const auto before = Credited();
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::LongestWaitSeconds + 5));
    RequestIds();
    Restart();
    ComeBack();
    SignIn();
    ASSERT_TRUE(RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, 60));
    EXPECT_EQ(Credited().second, before.second + 1);
    EXPECT_EQ(RequestIds().size(), 1u);
    WaitForMode(GameModeType::MainMode);
    EXPECT_TRUE(IsVisible(AlertText) && TextOf(AlertTitle) == "Result counted") << "in the hub, once signed in";
    RequestIds();
    RunFor(100);
    Restart();
    SignIn();
    EXPECT_EQ(Credited().second, before.second + 1);
}

/// How the server dies: before the result leaves, so that the result fails first, or with the result on a
/// connection that it never answers.
struct Death {
    const char* Name;
    void (ServerAway::*Die)();
};

const Death Deaths[] = {
    {"BeforeTheResult", &ServerAway::Die},
    {"WithTheResultOnItsWay", &ServerAway::DieWithTheResultOnTheWire},
};

class ServerDead : public ServerAway, public testing::WithParamInterface<Death> {};

TEST_P(ServerDead, AWinIsToldInOneAlertThatSaysItIsKeptAndWhoseWordsStayUntilTheyAreRead)
{
    WinWhileAway(GetParam().Die);
    // A request of the player's fails as well, and ends the session.
    ClientManager::Instance()->UserService()->GetUserStat({});
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::LongestWaitSeconds + 5));
    const std::string words = TextOf(AlertText);
    EXPECT_THAT(words, testing::HasSubstr("kept on this device"));

    // The other request ends the session while the player has not tapped yet.
    for (int second = 0; second < 60; ++second) {
        RunFor(1);
        ASSERT_TRUE(IsVisible(AlertText));
        ASSERT_EQ(TextOf(AlertText), words) << "after " << second << " s";
        ASSERT_EQ(TextOf(AlertTitle), "Not confirmed yet");
    }
    EXPECT_TRUE(ClientErrorManager::FatalErrorActive);

    // Its button leads where the session's end does, and the win is counted at the next sign-in.
    DismissAlert();
    WaitForMode(GameModeType::TitleScreenMode);
    ComeBack();
    ASSERT_TRUE(RunUntil([] { return GameModeManager::Instance()->CurrentModeType == GameModeType::MainMode; }, 60));
    ASSERT_TRUE(RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, 60));
    EXPECT_GT(StarsOfTheNode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , ServerDead, testing::ValuesIn(Deaths), [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ServerAway, FightTappedWhileTheServerIsStillAwaySaysThatTheKeptWinComesFirst)
{
    ASSERT_NO_FATAL_FAILURE(KeepAWinAndComeBackToItsNode());
    Tap("FightButton");
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, QEL::Client::Client::LongestWaitSeconds() + 30));
    RunFor(0.5);
    Snapshot("kept_win_before_the_next_battle");
    // Not only that the server cannot be reached: the battle waits for the kept win, which is not lost.
    EXPECT_EQ(TextOf(AlertTitle), "Not confirmed yet");
    EXPECT_EQ(TextOf(AlertText), Localize(KeptResults::KeptBeforeNextMessage));
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);
}

/// A door that waits for the last result's verdict, opened after the server has counted that result and gone away.
struct CountedThenAway {
    const char* Name;
    bool Win;
    /// Tapped on the battle's last window, or on the map after leaving the battle.
    const char* Door;
    bool FromTheMap = false;
};

void PrintTo(const CountedThenAway& door, std::ostream* out)
{
    *out << door.Name;
}

class DoorAfterACountedResult : public ServerAway, public testing::WithParamInterface<CountedThenAway> {};

TEST_P(DoorAfterACountedResult, GivesUpWithinTheResultsWaitAndSaysThatTheServerCannotBeReached)
{
    const CountedThenAway& door = GetParam();
    StartInHub();
    OnServer([](sandbox::Call& call) { call.Me().Grant("revive_potion", 1); });
    InventoryManager::Instance()->GetInventory({});
    FightNode14();
    if (door.Win) {
        ASSERT_TRUE(WinTheBattle());
    } else {
        Ally()->DebugSetHealth(1);
        Ally()->SetAI(true);
        ASSERT_TRUE(RunUntil([] { return Battle()->BattlePhase() == BattlePhases::OUTRO_LOSS; }, 120));
        WaitUntilTappable("GiveUpButton");
    }
    ASSERT_TRUE(RunUntil([] { return KeptResults::Stored().Results.IsEmpty(); }, KeptResults::LongestWaitSeconds))
        << "the server counts the result";

    // The server goes away while the player reads the battle's last window or the map, so that nothing is kept when
    // the door is tapped.
    if (door.Win) {
        CollectChest();
        TapThroughTo(door.FromTheMap ? "ContinueButton" : door.Door);
        if (door.FromTheMap) {
            Tap("ContinueButton");
            WaitForMode(GameModeType::CampaignMode);
            OpenChapter(1);
            TapNode("node_1_4");
            Tap("NextButton");
        }
        GoAway();
    } else {
        GoAway();
        if (std::string_view(door.Door) != "ReviveButton")
            Tap("GiveUpButton");
    }
    WaitUntilTappable(door.Door);
    const double tapped = base::Clock::Seconds();
    Tap(door.Door);
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::WaiterPatienceSeconds + 5))
        << "still waiting after " << base::Clock::Seconds() - tapped << " s";
    // Nothing is kept, so the player is not told that something is.
    EXPECT_EQ(TextOf(AlertText), Localize("ID_ERROR_CONNECTION_NOT_AVAIL"));
    EXPECT_TRUE(KeptResults::Stored().Results.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorAfterACountedResult,
    testing::Values(CountedThenAway{"RetryAfterADefeat", false, "ReplayButton"},
        CountedThenAway{"ReviveAfterADefeat", false, "ReviveButton"},
        CountedThenAway{"RetryAfterAWin", true, "ReplayButton"},
        CountedThenAway{"FightFromTheMap", true, "FightButton", true}),
    [](const auto& info) { return std::string(info.param.Name); });

/// A door of the arena that waits for the last match's verdict, opened in the arena's lobby with the server away and
/// nothing kept: the live search, whose search and fallback both wait, and the practice match.
struct ArenaDoor {
    const char* Name;
    List<const char*> Taps;
};

void PrintTo(const ArenaDoor& door, std::ostream* out)
{
    *out << door.Name;
}

class ArenaDoorWhileAway : public ServerAway, public testing::WithParamInterface<ArenaDoor> {};

TEST_P(ArenaDoorWhileAway, GivesUpWithinTheResultsWaitAndSaysThatTheServerCannotBeReached)
{
    StartInHub();
    GameModeManager::Instance()->SetMode(GameModeType::PVPMode, New<PVPMode::Config>(), {}, true);
    RunFrames(2);
    WaitForMode(GameModeType::PVPMode);
    WaitUntilTappable("BattleButton");
    GoAway();
    const double tapped = base::Clock::Seconds();
    for (const char* name : GetParam().Taps)
        Tap(name);
    // The live search falls back to a match against the AI, at its own time-out or when the search fails: the
    // fallback waits only for what is left of the minute.
    const auto told
        = [] { return IsVisible(AlertText) && TextOf(AlertText) == Localize("ID_ERROR_CONNECTION_NOT_AVAIL"); };
    ASSERT_TRUE(RunUntil(told, KeptResults::WaiterPatienceSeconds + 5))
        << "still waiting after " << base::Clock::Seconds() - tapped << " s";
    EXPECT_TRUE(KeptResults::Stored().Results.IsEmpty());
    // Once: what else the door set going is not told again.
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    RunFor(2 * KeptResults::WaiterPatienceSeconds);
    EXPECT_FALSE(told()) << "told again";
}

INSTANTIATE_TEST_SUITE_P(Doors, ArenaDoorWhileAway,
    testing::Values(
        ArenaDoor{"LiveSearch", {"BattleButton"}}, ArenaDoor{"Practice", {"TrainingButton", "Buttons/First"}}),
    [](const auto& info) { return std::string(info.param.Name); });

/// Whether the socket opens again when the server comes back; without it every request goes over HTTP.
class KeptWinThenFight : public ServerAway, public testing::WithParamInterface<bool> {};

TEST_P(KeptWinThenFight, TheNextBattleStartsOnlyOnceTheServerHasCountedTheKeptWinOnASlowLine)
{
    const auto before = KeepAWinAndComeBackToItsNode();

    // The server comes back as the player taps Fight, on a line on which the result takes longer than the start.
    Server().Plan().Clear();
    Server().Plan().Stall(CompletePath, 3);
    Server().DropSockets(GetParam());
    Tap("FightButton");
    ASSERT_TRUE(AwaitPlayersTurn());
    ASSERT_TRUE(RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, 60));
    EXPECT_EQ(Credited().second, before.second + 1) << "the kept win is counted";
    EXPECT_GT(StarsOfTheNode(), 0);
    EXPECT_TRUE(IsVisible(AlertText) && TextOf(AlertTitle) == "Result counted");
}

TEST_F(ServerAway, IdleInTheHubThroughALongOutageTheSignShowsAndNothingEndsTheSession)
{
    StartInHub();
    GoAway();
    int secondsShown = 0;
    std::optional<int> firstShown;
    for (int second = 0; second < 300; ++second) {
        RunFor(1);
        const bool shown = IsLanternShowing();
        secondsShown += shown;
        if (shown && !firstShown)
            firstShown = second;
        // Once up, the sign stays up until the server answers again: it does not blink off at each new heartbeat.
        ASSERT_TRUE(shown || !firstShown) << "the sign dropped after " << second << " s";
        ASSERT_FALSE(IsVisible(AlertText)) << "after " << second << " s: " << TextOf(AlertText);
        ASSERT_FALSE(ClientErrorManager::FatalErrorActive);
    }
    EXPECT_GT(secondsShown, 200);

    ComeBack();
    ASSERT_TRUE(RunUntil([] { return !IsLanternShowing(); }, 10));
    EXPECT_TRUE(NothingInterruptsFor(200));
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::MainMode);
    EXPECT_FALSE(ClientManager::Instance()->Client()->HasEnded());
}

TEST_F(ServerAway, AnOutageInTheHubIsFollowedByOneRequestForTheBalances)
{
    StartInHub();
    GoAway();
    // Long enough for the chat's look at the player's guild to come round twice while nothing answers.
    RunFor(150);
    const int heardWhileAway = RequestsTo("/user/stat").Count();
    ComeBack();
    ASSERT_TRUE(RunUntil([] { return !IsLanternShowing(); }, 10));
    RunFor(3);
    EXPECT_EQ(RequestsTo("/user/stat").Count(), heardWhileAway + 1);
}

TEST_F(ServerAway, ABattleGoesOnWhileTheServerIsDeadAndItsWinIsKeptAndCounted)
{
    StartInHub();
    FightNode14();
    const auto before = Credited();
    Die();
    // The player thinks over the first turn, while what the game asks by itself fails.
    EXPECT_TRUE(NothingInterruptsFor(150));
    ASSERT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::BattleMode);
    ASSERT_EQ(Battle()->BattlePhase(), BattlePhases::FIGHT);

    ASSERT_TRUE(WinTheBattle());
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertText); }, KeptResults::LongestWaitSeconds + 5));
    EXPECT_THAT(TextOf(AlertText), testing::HasSubstr("kept on this device"));
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);
    LeaveTheKeptBattle();

    ComeBack();
    ASSERT_TRUE(RunUntil([&] { return KeptResults::Stored().Results.IsEmpty(); }, 30));
    EXPECT_EQ(Credited().second, before.second + 1);
    EXPECT_GT(StarsOfTheNode(), 0);
}

TEST_P(KeptWinThenFight, AKeptWinGoesAgainAsSoonAsTheServerAnswersAndTheNextBattleIsLeftAlone)
{
    const auto before = KeepAWinAndComeBackToItsNode();
    Tap("FightButton");
    RunFor(20);

    Server().Plan().Clear();
    Server().DropSockets(GetParam());
    const double back = base::Clock::Seconds();
    ASSERT_TRUE(AwaitPlayersTurn());
    EXPECT_LT(base::Clock::Seconds() - back, 25) << "the battle starts soon after the server is back";
    EXPECT_TRUE(KeptResults::Stored().Results.IsEmpty());
    EXPECT_EQ(Credited().second, before.second + 1);
    EXPECT_EQ(RequestIds().size(), 1u);
    if (IsVisible(AlertText) && TextOf(AlertTitle) == "Result counted")
        DismissAlert();

    // Nothing that went out while the server was away ends the session in the battle.
    EXPECT_TRUE(NothingInterruptsFor(200)) << TextOf(AlertText);
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::BattleMode);
}

INSTANTIATE_TEST_SUITE_P(, KeptWinThenFight, testing::Values(false, true),
    [](const auto& info) { return info.param ? "OverTheSocket" : "OverHttp"; });

TEST_F(ServerAway, AReceiptSentAgainAtLoginThatNothingAnswersLetsABattleEndWithItsResult)
{
    StartInHub();
    ProductsManager::StoreLocalPurchase("glassblower_pack",
        platform::ToBase64(R"({"purchaseInfo": {"orderId": "kept", "productId": "glassblower_pack"}})"));
    Server().Plan().Stall("/products/buy", Never, sandbox::Faults::Always);
    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
    FightNode14();

    // The battle stands at the player's turn past the moment when the receipt's attempts are over, and nothing
    // interrupts it.
    bool interrupted = false;
    for (int second = 0; second < QEL::Client::Client::LongestWaitSeconds() + 10; ++second) {
        RunFor(1);
        interrupted = interrupted || IsVisible(AlertText) || ClientErrorManager::FatalErrorActive
            || GameModeManager::Instance()->CurrentModeType != GameModeType::BattleMode;
    }
    EXPECT_FALSE(interrupted);
    ASSERT_EQ(Battle()->BattlePhase(), BattlePhases::FIGHT);
    ASSERT_TRUE(RequestsTo(CompletePath).IsEmpty());
    // Its three attempts, and one more once the pace of its path lets it go again, 10 seconds later.
    EXPECT_EQ(RequestsTo("/products/buy").Count(), 4);
    ASSERT_TRUE(WinTheBattle());
    ASSERT_TRUE(RunUntil(
        [this] { return !RequestsTo(CompletePath).IsEmpty() && KeptResults::Stored().Results.IsEmpty(); }, 60));
    EXPECT_GT(StarsOfTheNode(), 0);
    EXPECT_EQ(RequestIds().size(), 1u);
    EXPECT_FALSE(IsVisible(AlertText));
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(1));
}

}  // namespace
