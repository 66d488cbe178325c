/*
 * Plays the arena from the hub to its chests, leagues and rankings by tapping a client that talks
 * to a sandbox server. The fixture grants goods on the server and then fetches the inventory, so
 * that the client's copy follows, and its other helpers carry a test from lobby to battle to
 * results and through a chest's reveal. Tests about failing, slow or lost answers set them in the
 * server's plan before the step that sends the request. What happened is then read from the slots'
 * controllers, the texts on screen, the client's models and the count of requests sent.
 */
#include "app/modes/main_mode_config.h"
#include "app/modes/pvp_mode.h"
#include "app/settings_manager.h"
#include "app/setup.h"
#include "base/log.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/current_player.h"
#include "client/data/model/progress/campaigns.h"
#include "client/data/model/store/inventory.h"
#include "client/kept_results.h"
#include "client/services/user_service.h"
#include "platform/storage/preferences.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "sandbox/inventory_timer.h"
#include "sandbox/route.h"
#include "tests/support/battle_test.h"
#include "tests/support/button_overlaps.h"
#include "tests/support/store_journey.h"
#include "ui/framework/loading/throbber_constants.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/arena/pvp_main_controller.h"
#include "ui/screens/social/chests/pvp_chest_arrangement.h"
#include "ui/screens/social/chests/pvp_chest_prefs_helper.h"
#include "ui/screens/social/chests/pvp_chests_display_controller.h"

namespace {

using QEL::Client::KeptResults;
using testing::ElementsAre;
using testing::StartsWith;
using enum UI::PVPChestState;

// Inventory keys: Give grants chests under them, and an unlock timer is started with the key of
// the chest it belongs to.
constexpr auto Bronze = "pvp_chest_bronze_1";
constexpr auto Silver = "pvp_chest_silver_1";
constexpr auto Gold = "pvp_chest_gold_1";
constexpr auto AlertTitle = "GenericPopupDialogue/Frame/Ribbon/Title";

class Arena : public StoreJourney, public BattlePlay {
protected:
    // Grants everything in one server call and then brings the client's inventory up to date, so a
    // lobby entered afterwards is laid out with the goods.
    void Give(const OrderedMap<std::string, int>& items)
    {
        OnServer([&](sandbox::Call& call) {
            for (const auto& [key, quantity] : items)
                call.Me().Grant(key, quantity);
        });
        FetchInventory();
    }

    static void FetchInventory()
    {
        // No callback is passed; the half second of frames that follows is what lets the answer
        // arrive before the caller goes on.
        InventoryManager::Instance()->GetInventory({});
        RunFor(0.5);
    }

    // Goes to the arena without the hub's button, and is also used to enter the lobby again from
    // the lobby itself after the inventory has changed. In that case the mode is PVPMode already,
    // so the two frames give the change time to begin before the waits look, which could otherwise
    // be content with the old screen.
    static void EnterLobby()
    {
        GameModeManager::Instance()->SetMode(GameModeType::PVPMode, New<PVPMode::Config>(), {}, true);
        RunFrames(2);
        WaitForMode(GameModeType::PVPMode);
        WaitUntilTappable("BattleButton");
    }

    // Reads the state of each slot from its controller in the order of the children, so the lists
    // in the tests run from ChestSlot0 on the left to the fourth slot.
    static List<UI::PVPChestState> Slots()
    {
        return Find("ChestSlotsController")->Children().Map([](const Ref<SceneObject>& slot) {
            return slot->GetComponent<UI::PVPChestSlotController>()->State();
        });
    }

    static void TapThroughReveal()
    {
        Wait("9.3_TreasureOpening");
        // Ends as soon as the lobby's button can be tapped again. Sixty rounds of 0.4 seconds
        // bound the waiting at about 24 seconds, so a reveal that hangs still leaves the loop and
        // meets the last wait below.
        for (int taps = 0; taps < 60 && !IsTappable("BattleButton"); ++taps) {
            const char* const ways[] = {"Continue", "Veil"};
            // Continue is preferred when both can be tapped. A round that finds neither taps
            // nothing and just lets the animation run on.
            if (const auto way = std::ranges::find_if(ways, IsTappable); way != std::end(ways))
                Driver::Tap(*way);
            RunFor(0.4);
        }
        WaitUntilTappable("BattleButton", 1);
        RunFor(0.5);
    }

    /// Nobody else is searching, so the player soon gets a rival whom the AI plays.
    static void FightUntilResults(std::string_view loser)
    {
        WaitForMode(GameModeType::BattleMode);
        AwaitPlayersTurn();
        // The loser is the side struck dead: Owners::Opponent makes a victory of the match,
        // Owners::Player a defeat. It waits for the player's turn, when the fighters stand and the
        // battle is under way.
        KillAll(loser);
        Wait("17.4.2_PostBattle");
        WaitUntilTappable("ContinueButton");
        RunFor(0.6);
    }

    static std::string SelectedHero() { return CharacterManager::Instance()->SelectedCharacter()->ID; }
    int Sent(std::string_view path) const { return RequestsTo(path).Count(); }
};

TEST_F(Arena, AWonMatchLeadsFromTheHubToAnOpenedChestTheLeaguesAndTheBoard)
{
    StartInHub();
    OnServer([](sandbox::Call& call) { call.Me().Stat().Set("level", 3); });
    // No coins and 100 emeralds, so that the end of the test can tell what the chest cost (100
    // less the price) from what it gave (any coins at all).
    SetPurse(0, 100);
    // The level was raised on the server when the hub already stood, so the hub is entered anew
    // before its arena button is tapped.
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainModeConfig>(), {}, true);
    RunFrames(2);
    Tap("ArenaButton/Enter");
    WaitForMode(GameModeType::PVPMode);
    EXPECT_THAT(Slots(), ElementsAre(EMPTY, EMPTY, EMPTY, EMPTY));
    // Kept from before the match: the trophies won are the difference to it, and the lobby is
    // expected to start its count from it.
    const int trophies = Stat()->Trophies;

    Tap("BattleButton");
    RunFor(1);
    Snapshot("arena_search");
    Wait("17.4.1_PreBattle");
    FightUntilResults(Owners::Opponent);
    Snapshot("arena_victory");
    EXPECT_EQ(TextOf("PlayerWidget/OutcomeTxt"), "Victory!");
    EXPECT_EQ(TextOf("OpponentWidget/OutcomeTxt"), "Defeat");
    EXPECT_EQ(TextOf("ReceivedTrophies"), "+" + std::to_string(Stat()->Trophies - trophies));
    // A new player's first win: the plate beside the trophies won counts them, and not the 0 from before the match.
    EXPECT_EQ(trophies, 0);
    EXPECT_EQ(TextOf("PlayerWidget/PlayerInfo/TrophyCountTxt"), std::to_string(Stat()->Trophies));
    EXPECT_TRUE(IsVisible("ChestGlow"));

    Tap("ContinueButton");
    WaitForMode(GameModeType::PVPMode);
    // The lobby first shows the counts from before the match and then runs them up. They are read
    // once on arrival and again after four seconds, when the run is over.
    EXPECT_EQ(TextOf("PlayerTrophies"), std::to_string(trophies));
    EXPECT_EQ(TextOf("ProgressBar"), "0/10");
    RunFor(4);
    EXPECT_EQ(TextOf("PlayerTrophies"), std::to_string(Stat()->Trophies));
    EXPECT_EQ(TextOf("ProgressBar"), std::to_string(InventoryManager::Instance()->GetQuantity("pvp_star")) + "/10");
    // Guards the check before it: had the win brought no stars, both sides there would read 0/10
    // and agree.
    EXPECT_NE(TextOf("ProgressBar"), "0/10");
    EXPECT_THAT(Slots(), ElementsAre(IDLE, EMPTY, EMPTY, EMPTY));

    Tap("ChestSlot0");
    Tap("StartUnlockButton");
    WaitUntilTappable("BuyButton");
    RunFor(1);
    Snapshot("arena_unlocking");
    // Cuts the label at its first digit, so a sign or word before the number does no harm, and
    // stoi stops where the digits end. A label without digits makes substr throw, which fails the
    // test.
    const int price = std::stoi(TextOf("Price").substr(TextOf("Price").find_first_of("0123456789")));
    Tap("BuyButton");
    RunFor(1.2);
    Snapshot("arena_chest_opens");
    TapThroughReveal();
    // Buying opens the chest at once, without its timer, and the opened chest gives its slot free.
    EXPECT_THAT(Slots(), ElementsAre(EMPTY, EMPTY, EMPTY, EMPTY));
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 100 - price);
    EXPECT_GT(Stat()->SoftCurrency, 0);

    Tap("LeagueButton");
    Wait("PlayersLeagueLabel");
    Tap("CloseButton");
    Tap("RankingsButton");
    Wait("UserFixedSlot");
    EXPECT_EQ(TextOf("UserFixedSlot/PlayerInfoWidget/TrophyCountTxt"), std::to_string(Stat()->Trophies));
    Tap("CloseButton");

    Tap("BackButton");
    WaitForMode(GameModeType::MainMode);
    ExpectEveryoneAgrees();
}

TEST_F(Arena, FullSlotsAreAskedAboutAndADefeatInTheFirstLeagueCostsNothing)
{
    StartInHub();
    // Four chests fill all four slots, so the battle button has to ask before it searches. No
    // request may go out while the question stands.
    Give({{Bronze, 4}});
    EnterLobby();
    Tap("BattleButton");
    Wait("GenericPopupDialogue");
    EXPECT_EQ(Sent("/match/request"), 0);
    Tap("Buttons/First");
    List<std::string> warnings;
    // Set up after the question is answered, so it collects what the match and its results log at
    // any level but Info. A single such entry fails the test at its end.
    const base::LogHook hook([&](const base::LogEntry& entry) {
        if (entry.Level != base::LogLevel::Info)
            warnings.Add(entry.Message);
    });
    FightUntilResults(Owners::Player);
    Snapshot("arena_defeat");
    EXPECT_EQ(TextOf("PlayerWidget/OutcomeTxt"), "Defeat");
    EXPECT_EQ(TextOf("ReceivedTrophies"), "0");
    EXPECT_TRUE(IsVisible("CannotLoseText"));
    EXPECT_FALSE(IsVisible("DecidedText")) << "a battle that ended as the server counts it";
    EXPECT_FALSE(IsVisible("RewardGroup"));
    // A defeat's answer carries an empty drop list: nothing was won, and nothing is amiss.
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Arena, APlayerWhoFinishedTheChestsLessonIsNotSentBackToBattle)
{
    StartInHub();
    // As one who opened the first chest before the lesson after a first defeat was written.
    for (const char* done : {"fte_hub_arena", "fte_pvp_name", "fte_colliseum_first", "fte_pvp_chest"})
        SettingsManager::Instance()->CompleteFTECheckpoint(done, {});
    Give({{Bronze, 1}});
    // Lessons are on for the entry to the lobby and the second after it, the time in which one
    // would start. The flag is static and outlives this test, so it is put back before the checks.
    Setup::FTEEnabled = true;
    EnterLobby();
    RunFor(1);
    Setup::FTEEnabled = false;
    EXPECT_FALSE(FtueManager::Instance()->InTutorial()) << FtueManager::Instance()->CurrentFunnelId();
    EXPECT_FALSE(IsVisible("Advice"));
}

TEST_F(Arena, OneChestUnlocksAtATimeAndOpensForFreeOnceReady)
{
    StartInHub();
    // An empty purse is what later turns the tap on a chest's price into the upsell instead of a
    // purchase.
    SetPurse(0, 0);
    Give({{Bronze, 1}, {Silver, 1}, {Gold, 1}, {"pvp_star", 4}});
    EnterLobby();
    Tap("ChestSlot1");
    RunFor(0.6);
    Snapshot("arena_chest_idle");
    Tap("StartUnlockButton");
    WaitUntilTappable("BuyButton");
    Tap("CloseButton");
    // The silver chest lies in the second slot. Starting it locks the other two chests, while the
    // slot without a chest stays EMPTY.
    EXPECT_THAT(Slots(), ElementsAre(LOCKED, OPENING, LOCKED, EMPTY));
    RunFor(1);
    Snapshot("arena_lobby");
    // Compared as raw text, so a field that is renamed or moved shows here even if the client
    // could still read back what it wrote.
    EXPECT_EQ(
        platform::Preferences::GetString(ClientManager::Instance()->User()->Nickname + "PVP_CHEST_SLOT_PREF_INFO_1"),
        R"({"ChestId":"pvp_chest_silver_1","State":2,"Slot":0})");

    // Starts the silver chest's timer anew on the server with 8 seconds in place of its own
    // length. The client learns of it by the fetch, and the nine seconds of play below see it out
    // with one to spare.
    OnServer([](sandbox::Call& call) { sandbox::InventoryTimer(call, "PVP_CHEST_TIMER_TOKEN_ID").Start(8, Silver); });
    FetchInventory();
    EnterLobby();
    EXPECT_THAT(Slots(), ElementsAre(LOCKED, OPENING, LOCKED, EMPTY));
    RunFor(9);
    // The end of the timer frees the first slot but leaves the gold chest locked. That one turns
    // IDLE when the silver chest has been opened, as the last check of the slots shows.
    EXPECT_THAT(Slots(), ElementsAre(IDLE, READY, LOCKED, EMPTY));

    // The idle chest can only be bought now, so it shows its price.
    Tap("ChestSlot0");
    WaitUntilTappable("OpenNowButton");
    EXPECT_FALSE(IsVisible("StartUnlockButton"));
    EXPECT_THAT(TextOf("OpenNowButton"), testing::EndsWith("12"));
    Tap("OpenNowButton");
    // Without emeralds nothing is bought: the upsell takes the place of the unlock window, and the
    // chest is still IDLE in its slot at the end.
    Wait("9.5.3_Upsell");
    WaitUntilGone("17.5_ChestUnlock");
    Back();

    Tap("ChestSlot1");
    TapThroughReveal();
    EXPECT_THAT(Slots(), ElementsAre(IDLE, EMPTY, IDLE, EMPTY));
    EXPECT_EQ(InventoryManager::Instance()->GetQuantity(Silver), 0);
    ExpectEveryoneAgrees();
}

/// In each language that has its words.
class ArenaChestAnswerLost : public Arena, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ArenaChestAnswerLost, AReadyChestWhoseAnswerIsLostSaysThatItMayHaveOpened)
{
    // Set before StartInHub, since the client takes its options when it is started.
    Options.Language = GetParam().first;
    StartInHub();
    Give({{Silver, 1}});
    EnterLobby();
    Tap("ChestSlot0");
    Tap("StartUnlockButton");
    WaitUntilTappable("BuyButton");
    Tap("CloseButton");
    // As the chest's own timer would take too long, one of 8 seconds replaces it, and nine seconds
    // after the lobby is entered again the chest is ready.
    OnServer([](sandbox::Call& call) { sandbox::InventoryTimer(call, "PVP_CHEST_TIMER_TOKEN_ID").Start(8, Silver); });
    FetchInventory();
    EnterLobby();
    RunFor(9);
    ASSERT_THAT(Slots(), ElementsAre(READY, EMPTY, EMPTY, EMPTY));
    // The server opens it with the token, and its answer goes astray: no purchase was made, and no emerald spent.
    Server().Plan().LoseAnswer("/products/buy", sandbox::Faults::Always);
    Tap("ChestSlot0");
    // The answer is lost each time, so the dialogue comes when the client has given up on it, and
    // the long limit leaves room for that. Without the dialogue there would be no text to read,
    // hence the assertion.
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue"); }, 250));
    RunFor(0.5);
    Snapshot(fmt::format("arena_chest_answer_lost_{}", GetParam().first));
    const std::string message = TextOf("GenericPopupDialogue/Frame/Body/Note/Message");
    // Checked in two ways: the key proves that it is the right message, and the words prove the
    // language. Had the language not been applied, both sides of this line would be in the same
    // wrong one and still agree.
    EXPECT_EQ(message, Localize(UI::PVPChestsDisplayController::OpenUnconfirmedMessage));
    EXPECT_THAT(message, testing::HasSubstr(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Languages, ArenaChestAnswerLost,
    testing::Values(std::pair("en", "your chest opened"), std::pair("fr", "l'ouverture de votre coffre")),
    [](const auto& info) { return std::string(info.param.first); });

TEST_F(Arena, ThePriceOfAnUnlockingChestFallsWithTheTimeLeft)
{
    StartInHub();
    // Prices a chest of 10 emeralds that takes the given hours. Zero seconds left passes a
    // countdown of 0, which stands for no running timer, and not the present time.
    const auto cost = [](int hours, int secondsLeft) {
        const auto chest = New<Product>();
        chest->Price = 10;
        chest->TokenRefresh = hours;
        const int countdown = secondsLeft ? static_cast<int>(CurrentPlayer::ServerTime()) + secondsLeft : 0;
        return UI::PVPChestsDisplayController::GetScalingEmeraldCost({OPENING, countdown, chest});
    };
    // Four hours are 14400 seconds, of which 5400 are 0.375, so the price is 3.75 and has to come
    // out as 4, not cut down to 3. A second that passes between the two looks at the clock does
    // not change this.
    EXPECT_EQ(cost(4, 5400), 4);
    // Without a countdown there is no time left to scale by, so the full price holds.
    EXPECT_EQ(cost(4, 0), 10);
    // A chest of zero hours has no length to divide the time left by, and costs its full price
    // too.
    EXPECT_EQ(cost(0, 5400), 10);
}

TEST_F(Arena, AChestIsReadyTheMomentItsTimerEnds)
{
    StartInHub();
    // A timer ends on a whole second, which the server's clock meets exactly only in the frame whose answer set it.
    const int end = static_cast<int>(CurrentPlayer::ServerTime()) + 60;
    // The answer carries the timer's end as the server's time, so the client's clock reads exactly
    // that second when the callback runs. The doubled braces are how fmt writes single ones.
    Server().Plan().Replace("/inventory", fmt::format(R"({{"ts": {}, "result": {{}}}})", end));
    const auto chest = New<Product>();
    chest->ID = Silver;
    const auto token = New<InventoryToken>(InventoryToken{.ExpiresAt = end, .ReferenceId = Silver});
    List<UI::PVPChestState> states;
    // The chest is arranged inside the callback, while the clock still stands on the second. A
    // frame later it would have moved on, and the boundary could no longer be met.
    InventoryManager::Instance()->GetInventory([&](auto&&...) {
        // First one second is left, which must still be OPENING, and then none, which must be
        // READY and not wait for the clock to pass the end.
        for (const int left : {1, 0}) {
            token->ExpiresAt = end + left;
            states.Add(UI::PVPChestArrangement::Arrange({{chest}, token, true}, 1).front()->State);
        }
    });
    // Lets the answer arrive. If the callback never ran, the list would be empty and the check
    // below would fail.
    RunFor(0.5);
    EXPECT_THAT(states, ElementsAre(OPENING, READY));
}

TEST_F(Arena, TheStarChestRestsOnceItIsClaimed)
{
    StartInHub();
    // Starts without coins, so the 500 or more found afterwards can be put down to the chest.
    SetPurse(0, 0);
    // Ten stars fill the bar that counts to 10, so the star chest can be claimed on entering the
    // lobby.
    Give({{"pvp_star", 10}});
    EnterLobby();
    Tap("OpenButton");
    TapThroughReveal();
    EXPECT_GE(Stat()->SoftCurrency, 500);
    // The claimed chest shows its timer where the button was, so it cannot be claimed twice in a
    // row.
    EXPECT_FALSE(IsVisible("OpenButton"));
    EXPECT_TRUE(IsVisible("StarChestController/TimerWidget"));
    Snapshot("arena_star_chest_rests");
    ExpectEveryoneAgrees();
}

TEST_F(Arena, TheArenasHeroIsSelectedOnlyInTheArena)
{
    StartInHub();
    const std::string usual = SelectedHero();
    EnterLobby();
    Tap("ChangeHeroButton");
    Tap("SelectCharacterButton[2]");
    // The choice in the list already changes the selected hero, before it is confirmed.
    const std::string other = SelectedHero();
    ASSERT_NE(other, usual);
    Tap("CloseButton");
    // Closing the window without ConfirmButton takes the choice back.
    EXPECT_EQ(SelectedHero(), usual);

    // The closing window has to be gone before the lobby's button is tapped again, or the second
    // round could meet the first one's list.
    WaitUntilGone("17.3.1_PVPSelectCharacter");
    // Leaves the other hero without companions, so that the lobby, once the choice is confirmed,
    // has none to show in the first companion's place.
    CharacterManager::Instance()->GetCharacterByID(other)->SelectedCompanions.Clear();
    Tap("ChangeHeroButton");
    Tap("SelectCharacterButton[2]");
    RunFor(0.5);
    Snapshot("arena_hero");
    Tap("ConfirmButton");
    WaitUntilGone("17.3.1_PVPSelectCharacter");
    EXPECT_FALSE(IsVisible("Companion1"));

    Tap("BackButton");
    WaitForMode(GameModeType::MainMode);
    // The confirmed hero belongs to the arena: the hub has its usual one back, and the next entry
    // to the lobby brings the other again.
    EXPECT_EQ(SelectedHero(), usual);
    EnterLobby();
    EXPECT_EQ(SelectedHero(), other);
}

TEST_F(Arena, ASearchCancelledWhileTheCardsAreSavedAsksForNoMatch)
{
    StartInHub();
    EnterLobby();
    // Storing the present cards and then clearing the selection leaves a difference between the
    // two, so the lobby has something to save before it may search.
    CharacterManager::Instance()->StoreCurrentSelectedAbilities();
    CharacterManager::Instance()->SelectedCharacter()->Selected.Clear();
    // Holds the save back for three seconds, which is the time in which the tips are turned and
    // the search is cancelled.
    Server().Plan().Stall("/character/ability/select", 3);
    Tap("BattleButton");
    EXPECT_FALSE(IsVisible("BattleButton"));

    WaitUntilTappable("NextTipButton");
    const std::string firstTip = TextOf("TipText");
    Tap("PreviousTipButton");
    EXPECT_NE(TextOf("TipText"), firstTip);
    Tap("NextTipButton");
    EXPECT_EQ(TextOf("TipText"), firstTip);

    Tap("CancelButton");
    // Five seconds outlast the stall, so the late answer has come by now. It must not go on to ask
    // for a match that the player no longer wants.
    RunFor(5);
    EXPECT_EQ(Sent("/character/ability/select"), 1);
    EXPECT_EQ(Sent("/match/request"), 0);
    EXPECT_TRUE(IsTappable("BattleButton"));
}

TEST_F(Arena, TooFewTipsTakeTheBattleTipsAndThenAsManyAsThereAre)
{
    // Pvp and Normal are the values put into the two tip constants. Tips lists the different texts
    // expected on screen, in the order in which they first appear.
    struct Case {
        const char* Pvp;
        const char* Normal;
        List<std::string> Tips;
    };
    const Case cases[] = {
        {"ID_TIP_PVP_1", "ID_TIP_BATTLE_4", {"A stunned enemy cannot dodge."}},
        {"ID_TIP_NONE_", "ID_TIP_NONE_", {""}},
    };
    Options.NoTutorial = true;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Pvp);
        // The constants have to be in place before Restart, since the client downloads its tables
        // when it starts and would otherwise go on with the old ones.
        Server().Data().SetConstant("tooltip_pvp_battle_loading", each.Pvp);
        Server().Data().SetConstant("tooltip_normal_battle_loading", each.Normal);
        Restart();
        SignIn();
        WaitForMode(GameModeType::MainMode);
        EnterLobby();
        Tap("BattleButton");
        WaitUntilTappable("NextTipButton");
        // Collects each text once. Two turns forward and one back would add a second entry if
        // there were another tip, so a list of one shows that turning stays in place.
        List<std::string> shown{TextOf("TipText")};
        for (int turn = 0; turn < 2; ++turn) {
            Tap("NextTipButton");
            shown.AddUnique(TextOf("TipText"));
        }
        Tap("PreviousTipButton");
        shown.AddUnique(TextOf("TipText"));
        EXPECT_EQ(shown, each.Tips);
        // Ends the search and waits for the lobby, so that the next case does not restart in the
        // middle of a match request.
        Tap("CancelButton");
        WaitUntilTappable("BattleButton");
    }
}

TEST_F(Arena, AWinKeptOnTheDeviceIsCountedOnceAfterTheGameIsKilled)
{
    StartInHub();
    EnterLobby();
    Tap("BattleButton");
    Wait("17.4.1_PreBattle");
    WaitForMode(GameModeType::BattleMode);
    AwaitPlayersTurn();
    // The server's process is gone at the battle's last blow, and the game is killed on the kept result's alert.
    Server().Plan().Drop("*", sandbox::Faults::Always);
    Server().DropSockets(false);
    KillAll(Owners::Opponent);
    // The client may try for LongestWaitSeconds before it tells the player that the result is
    // kept, and five more seconds leave room for the alert to appear.
    ASSERT_TRUE(RunUntil([] { return IsVisible(AlertTitle); }, KeptResults::LongestWaitSeconds + 5));

    // At the next start the server is back, but slow to serve the kept result, so that the question for a running
    // match could overtake it.
    Server().Plan().Clear();
    Server().DropSockets(true);
    Server().Plan().Stall("/match/complete", 3);
    Options.NoTutorial = true;
    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
    List<std::string> alerts;
    // Looks twice a second for ten seconds and answers each dialogue, so that another one behind
    // it can come up. A result announced twice would show as a longer list.
    for (int looks = 0; looks < 20; ++looks) {
        RunFor(0.5);
        if (IsTappable("Buttons/First")) {
            alerts.Add(TextOf(AlertTitle));
            Tap("Buttons/First");
        }
    }
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::MainMode) << "a battle already won, again";
    EXPECT_THAT(alerts, ElementsAre("Result counted"));
    // It may go again under its first id, which the server counts once.
    base::Json deeds;
    // Asks the server's own tally, since a win counted twice would not show in the alerts.
    OnServer([&](sandbox::Call& call) { deeds = call.Me().Section("achievements")["EVER"]["deeds"]; });
    EXPECT_EQ(deeds["arena_match"], 1) << deeds;
    EXPECT_EQ(deeds["arena_win"], 1) << deeds;
}

TEST_F(Arena, TheRulesCanBeReadAndPractised)
{
    StartInHub();
    EnterLobby();
    Tap("RulesButton");
    RunFor(1);
    EXPECT_THAT(TreeText(), testing::ContainsRegex("RodevovErezInfo.*Clone"));
    Snapshot("arena_rules");
    Back();

    Tap("TrainingButton");
    Tap("Buttons/First");
    WaitForMode(GameModeType::BattleMode);
    EXPECT_EQ(Battle()->GetFightType(), FightType::TYPE_PVP_TRAINING);
    // A practice needs no rival from the server, so no match is requested.
    EXPECT_EQ(Sent("/match/request"), 0);

    // Leaving the practice leads back to the arena, and the question speaks of nothing else.
    Tap("PVPSettingsButton");
    Wait("GenericPopupDialogue");
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), Localize("ID_QUITBATTLE_TITLE"));
    const std::string question = TextOf("GenericPopupDialogue/Frame/Body/Note/Message");
    EXPECT_EQ(question, Localize("ID_QUITGAME_MESSAGE"));
    // The key is named for quitting the game, but the player leaves a practice and stays in the
    // game, so words about leaving the game itself are ruled out.
    EXPECT_THAT(question, testing::Not(testing::ContainsRegex("(quit|leave|close) the game")));
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    WaitForMode(GameModeType::PVPMode);
    WaitUntilTappable("BattleButton");
}

TEST_F(Arena, WithoutASeasonThePlayerIsSentBackToTheHub)
{
    StartInHub();
    Server().Plan().FailWith(
        "/user/pvpInfo", base::Json::Object({{"statusCode", 400}, {"message", "ID_GLOBAL_ERROR"}}));
    // EnterLobby cannot serve here, as it waits for a battle button that never comes.
    GameModeManager::Instance()->SetMode(GameModeType::PVPMode, New<PVPMode::Config>());
    // The test begins in the hub, so waiting for MainMode alone could pass before the arena was
    // tried at all. Once the request has been sent, the mode can be MainMode because the player
    // was sent back.
    RunUntil([this] { return Sent("/user/pvpInfo") > 0; });
    WaitForMode(GameModeType::MainMode);
}

TEST_F(Arena, AFatalErrorInTheSeasonRequestLeadsToTheTitleAndNotToTheHub)
{
    StartInHub();
    Server().Plan().FailWith(
        "/user/pvpInfo", base::Json::Object({{"statusCode", 500}, {"fatal", true}, {"message", "ID_ERROR_REFUSED"}}));
    GameModeManager::Instance()->SetMode(GameModeType::PVPMode, New<PVPMode::Config>());
    Wait("GenericPopupDialogue");
    // Two seconds in which the way back to the hub, which an ordinary failure of this request
    // takes, would show. The arena has to stay until the alert is answered.
    RunFor(2);
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::PVPMode);
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    // Answering the alert starts the session over: the title comes first, and the hub follows from
    // it.
    WaitForMode(GameModeType::TitleScreenMode);
    WaitForMode(GameModeType::MainMode);
}

TEST_F(Arena, ASeasonThatStaysOverIsAnnouncedOnce)
{
    StartInHub();
    // An end time of 1 lies long in the past, and the same answer comes again when the client asks
    // for the next season, so season 7 stays over.
    Server().Plan().Replace(
        "/user/pvpInfo", R"({"result": {"pvp_info_result": {"currentSeason": 7, "end_time": 1}}})", 9);
    GameModeManager::Instance()->SetMode(GameModeType::PVPMode, New<PVPMode::Config>());
    Wait("GenericPopupDialogue");
    RunFor(3);
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), "Season 7");
    // One request finds the season over and a second asks again. The same season in the second
    // answer must lead neither to another alert nor to a third request.
    EXPECT_EQ(Sent("/user/pvpInfo"), 2);
}

TEST_F(Arena, OnlyAValidNewNameGoesToTheServer)
{
    StartInHub();
    EnterLobby();
    // Opened through the controller, so the test does not depend on the lesson or button that
    // leads to the name.
    Get<UI::PVPMainController>("17.1_PVPMain")->OpenNameSelectScreen();
    Type("UsernameInputField", "?");
    RunFor(0.5);
    Snapshot("arena_name");
    // The question mark is no valid name, so the button stays locked and nothing can be sent.
    EXPECT_FALSE(IsTappable("ConfirmButton"));
    Type("UsernameInputField", "Bramble");
    Tap("ConfirmButton");
    WaitUntilGone("17_EnterName");
    // Compares the beginning, as the shown nickname may go on after the part that was typed.
    EXPECT_THAT(TextOf("PlayerUsername"), StartsWith("Bramble"));
}

TEST_F(Arena, TheLobbyOpensTheLeaguesAndTheRankings)
{
    StartInHub();
    EnterLobby();
    Tap("LeagueButton");
    Wait("PlayersLeagueLabel");
    Tap("CloseButton");
    Tap("RankingsButton");
    Wait("UserFixedSlot");
    EXPECT_EQ(TextOf("Ribbon/Title"), fmt::format("Top Players of Season {}", PVPSeasonInfo::Current->CurrentSeason));

    Tap("UserFixedSlot");
    Wait("20.1.3_PlayerProfile");
    // The profile splits the nickname over two labels, so they are joined before the comparison.
    EXPECT_EQ(TextOf("NicknameFirst") + TextOf("NicknameLast"), ClientManager::Instance()->User()->Nickname);
    Tap("20.1.3_PlayerProfile/Frame/CloseButton");
    Tap("GuildsTab");
    // Still one after the change of tab: the loadout was asked for by the profile and is not
    // fetched again.
    EXPECT_EQ(RequestsTo("/user/loadout").Count(), 1);
}

/// On the screens of every shape, from the smallest to the widest.
class ArenaPopupsOnScreen : public Arena, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(ArenaPopupsOnScreen, NoButtonOfAPopupLiesOnTheHeadersButtons)
{
    // The size has to be known before the client starts, as the screens are laid out for it.
    Options.Size = GetParam();
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    StartInHub();
    EnterLobby();
    // The lobby's header stays while the popups come and go above it, so it is looked up once and
    // compared with each.
    const Ref<SceneObject> header = Find("17.1_PVPMain/Header");
    Tap("LeagueButton");
    Wait("PlayersLeagueLabel");
    // Popups may still be moving when their content is found, so half a second lets them settle
    // before places are compared.
    RunFor(0.5);
    EXPECT_THAT(ButtonsOverButtons(Find("PopupLayer"), header), testing::IsEmpty()) << "the leagues";
    Tap("CloseButton");
    Tap("RankingsButton");
    Wait("UserFixedSlot");
    RunFor(0.5);
    EXPECT_THAT(ButtonsOverButtons(Find("PopupLayer"), header), testing::IsEmpty()) << "the rankings";
    Tap("UserFixedSlot");
    Wait("20.1.3_PlayerProfile");
    RunFor(0.5);
    Snapshot("arena_profile_" + size);
    EXPECT_THAT(ButtonsOverButtons(Find("PopupLayer"), header), testing::IsEmpty()) << "the profile";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ArenaPopupsOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace

TEST_F(Arena, TheConnectingSignMovesOffTheResultsThatComeUnderIt)
{
    StartInHub();
    OnServer([](sandbox::Call& call) { call.Me().Stat().Set("level", 3); });
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainModeConfig>(), {}, true);
    RunFrames(2);
    Tap("ArenaButton/Enter");
    WaitForMode(GameModeType::PVPMode);
    Tap("BattleButton");
    Wait("17.4.1_PreBattle");
    // Asserted, since the sign has to be put up during the battle for its place there to be the
    // one it must leave.
    ASSERT_TRUE(AwaitPlayersTurn());
    // The line goes during the battle, whose cards hold the corner, and stays down as the results come.
    WindowsManager::ShowThrobber(ThrobberConstants::SERVER_THROBBER_KEY, false);
    RunFor(1);
    FightUntilResults(Owners::Opponent);
    // Gives the sign time to move away from the results that have come up.
    RunFor(3);
    Snapshot("connecting_over_arena_results");
    const engine::Rect sign = RectOf("ConnectionCornerThrobber");
    // An empty rectangle overlaps nothing, so without this the loop below would pass with no sign
    // on screen.
    ASSERT_FALSE(sign.IsEmpty()) << "the sign shows";
    for (const drive::TreeLine& line : Tree(true)) {
        // Words count unless they are the sign's own. Things that take a tap count wherever they
        // are, so a button under the sign fails even if it has no text.
        const bool words = !line.Text.empty() && line.Path.find("Throbber") == std::string::npos;
        EXPECT_FALSE((line.TakesTap || words) && line.Drawn.Overlaps(sign)) << "the sign lies over " << line.Path;
    }
}
