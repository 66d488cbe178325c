/*
 * Plays the event road end to end through the game's own screens while a sandbox stands in for the
 * server, and compares what the client shows and stores with what the server holds. Arrive brings
 * the player to the hub with a known number of potions, EnterTheRoad opens the event, and
 * ToThePotions and FightAndReturn carry a wave from hero choice to results. The hero's spent
 * health is the state that links these steps: it carries over from wave to wave, and the quit
 * tests follow it through kills and restarts. Screen size has to be chosen before Arrive, which
 * starts the game.
 */
#include "app/modes/event_campaign_mode_config.h"
#include "app/modes/main_mode_config.h"
#include "app/setup.h"
#include "base/clock.h"
#include "base/format.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/event_battle_utility.h"
#include "progression/kept_hero_health.h"
#include "progression/products_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "sandbox/campaign_progress.h"
#include "tests/support/campaign_test.h"
#include "tests/support/text_sizes.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/event/rodevov_erez_main_controller.h"
#include "ui/screens/campaign/event/rodevov_erez_wave_cell_controller.h"

namespace {

constexpr auto Hero = "dizuzir";
constexpr auto HealthPotion = "rainbow_health_potion";
constexpr int XpForTheEvent = 440;
/// In seconds of game time.
constexpr double LongestWave = 600;
// Both tests that let the event run out wait for this path. The ordinary end also reads its text,
// so it has to name the title object itself and not the window around it.
constexpr auto AlertTitle = "UI/Windows/GenericPopupDialogue/Frame/Ribbon/Title";

/// Zudazov Ariv played from the hub, against the sandbox.
class EventJourney : public CampaignTest {
public:
    /// A player who has just reached the event's level, holding so many health potions.
    void Arrive(int potions = 2)
    {
        StartInHub();
        // The xp goes in first because the level it reaches changes the potion count. The count is
        // then read and corrected either way. If the level brought 2, Arrive(0) pays 2 back on the
        // server, Arrive(1) pays 1, and Arrive(2) changes nothing.
        Give("xp", XpForTheEvent);
        // The level brings potions of its own.
        const int brought = Held(HealthPotion);
        if (brought > potions)
            OnServer([&](sandbox::Call& call) { call.Me().Pay(HealthPotion, brought - potions); });
        // With a surplus the difference is negative, and the clamp turns it into a gift of 0, so
        // the payment above is not followed by a second change.
        Give(HealthPotion, std::max(potions - brought, 0));
        ASSERT_EQ(Held(HealthPotion), potions);
        ClearPopups();
        // Enters the hub anew, now that xp and potions are settled. The game may still count as
        // being in MainMode when the wait begins, so the second of running first lets the change
        // get under way. Popups are swept once before the change and once after, as either side
        // can leave some open that would cover the buttons.
        GameModeManager::Instance()->SetMode(GameModeType::MainMode, New<MainModeConfig>(), {}, true);
        RunFor(1);
        WaitForMode(GameModeType::MainMode);
        ClearPopups();
        RunFor(0.5);
    }

    static void ClearPopups() { Sweep(UILayer::POPUP); }
    static void CloseAlerts() { Sweep(UILayer::CRITICAL); }

    // Closes a single layer, so popups can be cleared without touching critical alerts and the
    // other way round. The dimmer is refreshed last, to match the windows that remain.
    static void Sweep(UILayer layer)
    {
        WindowsManager::Instance()->CloseAllWindows(layer);
        WindowsManager::Instance()->RefreshDimmer();
    }

    static void EnterTheRoad()
    {
        Tap("EventButton");
        WaitForMode(GameModeType::EventCampaignMode);
        // Reaching the mode is not enough to go on: the road can still be blocking input, and a
        // tap on BattleButton made too soon would be lost.
        WaitUntilTappable("BattleButton");
    }

    /// From the road to the potions, with the hero that fought last.
    static void ToThePotions()
    {
        Tap("BattleButton");
        // NextButton stays untappable while the chosen hero has fallen, so this way needs a hero
        // with some health left. The revive test goes through ActionButton instead.
        WaitUntilTappable("NextButton");
        Tap("NextButton");
        WaitUntilTappable("FightButton");
    }

    /// Fights the wave on auto, and comes back to the road.
    static void FightAndReturn()
    {
        Tap("FightButton");
        WaitForMode(GameModeType::BattleMode);
        TapThroughTo("AutoPlayButton");
        Tap("AutoPlayButton");
        // The limit is a ceiling, not a wait: the run ends as soon as the results state is
        // reached. ASSERT_TRUE returns from the enclosing function on failure, which is why this
        // helper has to return void.
        ASSERT_TRUE(RunUntil(IsOver, LongestWave)) << DescribeBattle();
        TapThroughTo("BattleButton");
        WaitForMode(GameModeType::EventCampaignMode);
        // The road plays a clip for the won wave and blocks input meanwhile. Waiting it out means
        // that callers read the bar and the hero's health from a road at rest.
        ASSERT_TRUE(RunUntil([] { return !WindowsManager::Instance()->BlockingInput(); }));
    }

    // Reads the running battle, so it is for use once BattleMode has been reached.
    static bool IsOver() { return Battle()->BattleState() == BattleStates::RESULTS; }
    static Ptr<Character> Fighter() { return CharacterManager::Instance()->GetCharacterByID(Hero); }
    // Health is recorded as what has been spent, not what is left: 0 is a full hero, and a hero
    // with a maximum of 100 and 30 used has 70 left. This is the client's figure;
    // HealthUsedOnServer gives the other side's.
    static int HealthUsed() { return EventBattleUtility::GetCharacterHealthUsed(Hero); }

    int HealthUsedOnServer()
    {
        // Stays -1 if the server has no such hero, which no expected value equals. A hero whose
        // record lacks the field counts as 0, that is, unhurt.
        int used = -1;
        OnServer([&](sandbox::Call& call) {
            for (const base::Json& hero : call.Me().Heroes().Items()) {
                if (hero["gamedata_id"] == Hero)
                    used = hero["rainbow_used_health"].IntOr(0);
            }
        });
        return used;
    }

    /// Wins the waves of the road up to that one on the server, and comes back to the road as from its battle.
    void ReturnAfterWinning(std::string_view lastWaveId)
    {
        // Walks the campaign table in its own order, skips chapters below 1000, and completes rows
        // up to and including the given wave. The skip comes before the id check, so the id must
        // belong to chapter 1000 or above; otherwise the loop would run on and complete the whole
        // road.
        OnServer([&](sandbox::Call& call) {
            sandbox::CampaignProgress progress(call);
            for (const base::Json& row : call.Data().Rows("campaign")) {
                if (row["chapter"].AsInt() < 1000)
                    continue;
                progress.Complete(row, 3);
                if (row["id"].AsString() == lastWaveId)
                    break;
            }
        });
        // The client has fought nothing here, so the config tells the road which wave was just
        // won. The callers then wait for the results window that belongs to that wave.
        const auto config = New<EventCampaignModeConfig>();
        config->CompletedCampaign = Row(lastWaveId);
        GameModeManager::Instance()->SetMode(GameModeType::EventCampaignMode, config, {}, true);
        // The callers are already on the road, so the wait for EventCampaignMode could be met by
        // the old one. Running for a second first lets the new one take its place.
        RunFor(1);
        WaitForMode(GameModeType::EventCampaignMode);
    }

    // Waves won over waves in the newest chapter, such as "1/3".
    static std::string Bar() { return TextOf("CheckpointBar/Text"); }
    static bool IsInputFree() { return !WindowsManager::Instance()->BlockingInput(); }
};

// Follows one hero through two waves. The health spent in the first is the starting point for the
// potion's sum in the second, and what remains after that has to survive a restart.
TEST_F(EventJourney, TwoWavesWithAPotionAndTheHealthThatCarriesOverAndTheRank)
{
    Arrive();
    EnterTheRoad();
    Snapshot("event_road");
    EXPECT_EQ(Bar(), "0/3");
    EXPECT_EQ(TextOf("NextCheckpointReward"), "30");

    ToThePotions();
    Snapshot("event_potions_full_health");
    EXPECT_FALSE(IsTappable("Take")) << "a hero at full health needs no health potion";
    FightAndReturn();
    Snapshot("event_road_after_a_wave");
    EXPECT_EQ(Bar(), "1/3");
    const int afterFirst = HealthUsed();
    EXPECT_GT(afterFirst, 0) << "the wave has left its marks";
    EXPECT_EQ(HealthUsedOnServer(), afterFirst) << "the healing after the wave is the server's too";

    ToThePotions();
    const int max = Fighter()->GetMaxHealth();
    Tap("Take");
    RunFor(1.5);
    Snapshot("event_potion_ticked");
    // The potion gives back half of the maximum, rounded down, and cannot overfill. With a maximum
    // of 100, 80 used gives 20 + 50 = 70 left, while 30 used gives 120, cut to 100.
    const int left = std::min(max - afterFirst + max / 2, max);
    EXPECT_EQ(TextOf("23.7_RainbowInventory/Frame/Body/CharacterDisplayController/CharacterHealthBar/Text"),
        fmt::format("{}/{}", left, max));
    Tap("FightButton");
    WaitForMode(GameModeType::BattleMode);
    // Checked after the battle has begun, because Take merely chooses the potion: one of the two
    // from Arrive is gone once the wave starts.
    EXPECT_EQ(Held(HealthPotion), 1);
    // The same sum seen from the other side: 70 left of 100 must be stored as 30 used.
    EXPECT_EQ(HealthUsed(), max - left) << "the potion was drunk before the battle";
    TapThroughTo("AutoPlayButton");
    Tap("AutoPlayButton");
    ASSERT_TRUE(RunUntil(IsOver, LongestWave)) << DescribeBattle();
    TapThroughTo("BattleButton");
    WaitForMode(GameModeType::EventCampaignMode);
    ASSERT_TRUE(RunUntil(IsInputFree));
    EXPECT_EQ(Bar(), "2/3");
    EXPECT_EQ(TextOf("SoloRank"), "1");
    EXPECT_EQ(TextOf("GuildRank"), "--") << "the player is in no guild";
    // Read before the restart, as the value that the newly started client has to come back with.
    const int afterSecond = HealthUsed();

    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
    EXPECT_EQ(HealthUsed(), afterSecond) << "a restart keeps the health and its healing";
}

TEST_F(EventJourney, OnAFourByThreeScreenEveryButtonOfTheRoadCanBeReached)
{
    // Set before Arrive, because the game takes its screen size when it starts.
    Options.Size = {1024, 768};
    Arrive();
    EnterTheRoad();
    Snapshot("event_road_43");
    for (const char* button : {"ResetButton", "RanksButton", "PrizesButton", "ShopButton", "InfoButton"})
        EXPECT_TRUE(IsTappable(button)) << button;
    Tap("BattleButton");
    WaitUntilTappable("NextButton");
    RunFor(1);
    Snapshot("event_hero_43");
    EXPECT_TRUE(IsTappable("LoadoutButton"));
    Tap("NextButton");
    WaitUntilTappable("FightButton");
    RunFor(1);
    Snapshot("event_potions_43");
    // The potions' counts sit on cards drawn small in their rows, and must still be read at a glance.
    EXPECT_GE(RectOf("SelectRainbowItemCell/Card/Card/AmountObject/Amount").height, 14);
}

TEST_F(EventJourney, AFallenHeroIsRevivedWithAPotionBoughtOnTheSpot)
{
    Arrive();
    // Joining a new event heals every hero, so the hero falls after that.
    EnterTheRoad();
    // Far more than the hero's health, so it counts as fallen. It is written to the server alone,
    // and the hero choice has to pick it up from there for ActionButton to appear.
    OnServer([](sandbox::Call& call) { call.Me().Hero(Hero).Set("rainbow_used_health", 999999); });
    Give("hc", 20);
    Tap("BattleButton");
    WaitUntilTappable("ActionButton");
    RunFor(1);
    Snapshot("event_hero_fallen");
    EXPECT_FALSE(IsTappable("NextButton"));
    Tap("ActionButton");
    WaitUntilTappable("BuyButton");
    // One purchase does both jobs: the potion is bought and used on the hero, so NextButton opens
    // up without a further tap and no potion is left in the inventory.
    Tap("BuyButton");
    WaitUntilTappable("NextButton");
    EXPECT_TRUE(IsTappable("LoadoutButton"));
    EXPECT_EQ(HealthUsed(), 0);
    EXPECT_EQ(HealthUsedOnServer(), 0);
    EXPECT_EQ(Held("rainbow_revive_potion"), 0) << "bought, and drunk at once";
}

TEST_F(EventJourney, APotionThatIsNotHeldIsBoughtFromItsRowAndCanThenBeTaken)
{
    Arrive(0);
    Give("hc", 50);
    EnterTheRoad();
    // Wounded, so that the health potion is of use.
    EventBattleUtility::SetCharacterHealthUsed(Hero, Fighter()->GetMaxHealth() / 4);
    Tap("BattleButton");
    WaitUntilTappable("NextButton");
    Tap("NextButton");
    // Waits for the row's own buy button, which stands where Take would be while none is held. The
    // two parents swap once the purchase is through, and the checks on both sides of it look at
    // that.
    Wait("BuyButtonParent/BuyButton");
    RunFor(1);
    Snapshot("event_potion_to_buy");
    EXPECT_EQ(TextOf("SelectRainbowItemCell/Card/Card/AmountObject/Amount"), "x0");
    EXPECT_FALSE(IsVisible("UseButtonParent"));
    // The event's products are named after the item with a prefix, here
    // "event_rainbow_health_potion".
    const float price = ProductsManager::Instance()->GetProductById(std::string("event_") + HealthPotion)->Price;
    // Compares just the end of the label, since other text comes before the price.
    EXPECT_THAT(TextOf("BuyButtonParent/BuyButton"), testing::EndsWith(base::Format(" {0}", price)));

    Tap("BuyButtonParent/BuyButton");
    Wait("9.5.2.2_ItemInfo");
    RunFor(1);
    // Buying takes two taps: the row's button opens the item's window, and the button inside it
    // makes the purchase. Both are called BuyButton, so the full path keeps them apart.
    Tap("9.5.2.2_ItemInfo/Frame/Body/BuyButton");
    WaitUntilGone("9.5.2.2_ItemInfo");
    EXPECT_EQ(Held(HealthPotion), 1);
    WaitUntilTappable("Take");
    EXPECT_EQ(TextOf("SelectRainbowItemCell/Card/Card/AmountObject/Amount"), "x1");
    EXPECT_FALSE(IsVisible("BuyButtonParent"));
    Tap("Take");
    RunFor(1.5);
    const int max = Fighter()->GetMaxHealth();
    EXPECT_EQ(TextOf("23.7_RainbowInventory/Frame/Body/CharacterDisplayController/CharacterHealthBar/Text"),
        fmt::format("{}/{}", max, max))
        << "a quarter down, half back, and no more than full";
}

// Wins the first three waves on the server in one go. The reward named in the window, 30, is the
// one the road offers as its next at the start, and afterwards the road must offer 60.
TEST_F(EventJourney, ACheckpointIsToldOfAndThenItsWaveIsShownWon)
{
    Arrive();
    EnterTheRoad();
    ReturnAfterWinning("node_1001_3");
    Wait("23.1.5_PostBattleResultsCheckpoint");
    RunFor(1);
    Snapshot("event_checkpoint");
    EXPECT_EQ(TextOf("23.1.5_PostBattleResultsCheckpoint/Frame/Body/Column/WaveText"), "Wave 3");
    EXPECT_THAT(TextOf("23.1.5_PostBattleResultsCheckpoint/Frame/Body/Column/RewardText"), testing::EndsWith(" 30"));
    Tap("ContinueButton");
    WaitUntilGone("23.1.5_PostBattleResultsCheckpoint");
    // The won wave's clip then plays, and blocks the input until it has ended.
    WaitUntilTappable("BattleButton");
    EXPECT_EQ(Bar(), "0/2") << "only the waves of the newest chapter count";
    EXPECT_EQ(TextOf("NextCheckpointReward"), "60");
}

TEST_F(EventJourney, TheWholeRoadWonLeavesNothingToFightOrReset)
{
    Arrive();
    EnterTheRoad();
    ReturnAfterWinning("node_1002_2");
    Wait("23.5.4_PostBattleResultsAllWaves");
    RunFor(1);
    Snapshot("event_all_waves");
    Tap("ContinueButton");
    WaitUntilGone("23.5.4_PostBattleResultsAllWaves");
    // BattleButton stays shut on a finished road, so waiting for it to become tappable would fail.
    // Free input is the sign that the clip is over, and without it the two checks below could pass
    // merely because input was still blocked.
    ASSERT_TRUE(RunUntil(IsInputFree));
    EXPECT_EQ(Bar(), "2/2");
    EXPECT_FALSE(IsTappable("BattleButton"));
    EXPECT_FALSE(IsTappable("ResetButton"));
}

TEST_F(EventJourney, TheCardsAreChangedInTheBookAndTheHeroChoiceComesBack)
{
    Arrive();
    EnterTheRoad();
    Tap("BattleButton");
    Tap("LoadoutButton");
    WaitForMode(GameModeType::BookMode);
    RunFor(1);
    Tap("AcceptButton");
    WaitForMode(GameModeType::EventCampaignMode);
    // BattleButton is not tapped again: on leaving the book, the road has to reopen the hero
    // choice by itself.
    WaitUntilTappable("NextButton");
    EXPECT_TRUE(IsVisible("23.1.1_RainbowCharacterSelect"));
}

TEST_F(EventJourney, AnEventThatEndsOnScreenLeadsBackToTheHub)
{
    Arrive();
    EnterTheRoad();
    const double left
        = static_cast<double>(EventBattleUtility::GetRainbowEventEndTime()) - ClientManager::Instance()->GetUTCTime();
    // Moves the clock to one second past the end. If the event ends at 5000 and it is now 4400,
    // 600 are left and the clock goes on by 601, to 5001.
    base::Clock::Advance(left + 1);
    Wait(AlertTitle);
    EXPECT_EQ(TextOf(AlertTitle), Localize("ID_23_9_EVENTCOMPLETE_HEADER"));
    DismissAlert();
    WaitForMode(GameModeType::MainMode);
    EXPECT_TRUE(IsInputFree());
}

TEST_F(EventJourney, AFailedResetOrStartLeavesTheRoadAndFreesTheInput)
{
    Arrive();
    EnterTheRoad();
    // Planned before the tap that sends the request. Once the error alert is closed, input must be
    // free and ResetButton still tappable, which shows that a refused reset starts no cooldown.
    Server().Plan().Fail("/campaign/resetNodesForCampaign", 403);
    Tap("ResetButton");
    Tap("Buttons/First");
    RunFor(2);
    CloseAlerts();
    EXPECT_TRUE(IsInputFree());
    EXPECT_TRUE(IsTappable("ResetButton"));

    Server().Plan().Fail("/campaign/start", 403);
    ToThePotions();
    Tap("FightButton");
    // Runs for a fixed time instead of waiting for BattleMode, which a refused start must not
    // reach.
    RunFor(4);
    CloseAlerts();
    RunFor(1);
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::EventCampaignMode);
    EXPECT_TRUE(IsInputFree());
    EXPECT_TRUE(IsTappable("BattleButton"));
}

TEST_F(EventJourney, AResetWaitsForItsCooldownWhichRunsOutOnScreen)
{
    Arrive();
    EnterTheRoad();
    Tap("ResetButton");
    Tap("Buttons/First");
    ASSERT_TRUE(RunUntil(IsInputFree));
    RunFor(1);
    EXPECT_FALSE(IsTappable("ResetButton"));
    EXPECT_TRUE(IsVisible("ResetTimer"));
    // One second more than an hour, so a cooldown of up to an hour is over. The game has to run on
    // afterwards for the open screen to notice.
    base::Clock::Advance(3601);
    RunFor(2);
    EXPECT_TRUE(IsTappable("ResetButton"));
}

TEST_F(EventJourney, AnEventThatEndsDuringItsLessonLeadsBackToTheHub)
{
    Arrive();
    // Turned on after Arrive, so that the guide does not speak up during the setup. The road is
    // then entered by hand, because EnterTheRoad waits for BattleButton, which the lesson may hold
    // back at first.
    Setup::FTEEnabled = true;
    Tap("EventButton");
    WaitForMode(GameModeType::EventCampaignMode);
    // Past the lesson's first words, to the step that holds all but the Battle button.
    Wait("Advice");
    RunFor(2);
    Tap("FTUE_dialog/HitBoxObject");
    RunFor(2);
    const double left
        = static_cast<double>(EventBattleUtility::GetRainbowEventEndTime()) - ClientManager::Instance()->GetUTCTime();
    base::Clock::Advance(left + 1);
    Wait(AlertTitle);
    RunFor(1);
    Snapshot("event_over_in_lesson");
    EXPECT_FALSE(IsVisible("Advice"));
    DismissAlert();
    WaitForMode(GameModeType::MainMode);
    EXPECT_TRUE(IsInputFree());
    EXPECT_FALSE(FtueManager::Instance()->IsFTEComplete("fte_rodevoverez_first")) << "The next road teaches it again.";
}

/// On the screens of every shape, from the smallest to the widest.
class EventRoadOnScreen : public EventJourney, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(EventRoadOnScreen, EachWaveIsAsTallAsItsContentAndTheRoadShowsAsManyAsItHolds)
{
    // The wave cell's medallion, and its length with the gap to the next, in the canvas's units.
    constexpr float Medallion = 88;
    // From the top of one cell to the top of the next: 158 units.
    constexpr float WaveStep = 150 + 8;
    Options.Size = GetParam();
    Arrive();
    EnterTheRoad();
    RunFor(1);
    Snapshot(fmt::format("event_road_{}x{}", GetParam().x, GetParam().y));

    const engine::Rect view = engine::ScreenRectOf(Find("WaveScrollView"));
    // Screen pixels per canvas unit, measured from a medallion as drawn: 44 pixels high gives 44 /
    // 88 = 0.5. It stays 0 when no cell is wholly in view, which the assertion after the loop
    // catches before anything is divided by it.
    float scale = 0;
    int whole = 0;
    for (const Ref<RodevovErezWaveCellController>& cell : engine::FindComponents<RodevovErezWaveCellController>()) {
        const engine::Rect rect = engine::ScreenRectOf(cell);
        // Cells cut off by the edge of the view are left out. The half pixel forgives rounding in
        // the layout.
        if (rect.Min().y < view.Min().y - 0.5f || rect.Max().y > view.Max().y + 0.5f)
            continue;
        ++whole;
        scale = engine::ScreenRectOf(cell->Icon->Object()).height / Medallion;
        // Below the wave's words come its enemies, with nothing empty between them.
        const float words = engine::ScreenRectOf(cell->ModifierText->Object()).Min().y;
        const float enemies = engine::ScreenRectOf(cell->EnemyContainer).Max().y;
        // The y axis points up, so the lower edge of the words minus the upper edge of the enemies
        // is the gap between them. Dividing by the scale makes the limit of 10 units the same on
        // every screen size.
        EXPECT_LE((words - enemies) / scale, 10) << fmt::format("in a wave {} high", rect.height / scale);
    }
    ASSERT_GT(scale, 0) << "no wave shows whole";
    const int waves = engine::FindComponents<RodevovErezMainController>().front()->CellCount();
    // How many whole steps fit. The extra pixel keeps rounding from costing a cell: at scale 1, a
    // view 789.5 high gives 790.5 / 158, just over 5, where 789.5 / 158 would be cut to 4.
    const int room = static_cast<int>((view.height + 1) / (WaveStep * scale));
    EXPECT_EQ(whole, std::min(waves, room)) << fmt::format("on a road {} high", view.height / scale);
}

TEST_P(EventRoadOnScreen, EveryWordOfTheRoadTheHeroesAndThePotionsReads)
{
    Options.Size = GetParam();
    // Keeps the snapshots of the different sizes from sharing a name.
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    Arrive();
    EnterTheRoad();
    RunFor(1);
    Snapshot("event_road_words_" + size);
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << "the road";
    // A wave's words stay on its plate, clear of one another.
    EXPECT_THAT(TextsOutsideTheirPlates({"Body", "Facts", "Title"}), testing::IsEmpty()) << "the road";
    EXPECT_THAT(TextsThatRunIntoEachOther(Find("WaveScrollView")), testing::IsEmpty()) << "the road";
    // An enemy's count too, in the corner of its small cell.
    EXPECT_THAT(TextsTallerThanTheirBoxes(Find("WaveScrollView")), testing::IsEmpty()) << "the road";
    Tap("BattleButton");
    WaitUntilTappable("NextButton");
    RunFor(0.5);
    Snapshot("event_heroes_" + size);
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << "the heroes";
    Tap("NextButton");
    WaitUntilTappable("FightButton");
    RunFor(0.5);
    Snapshot("event_potions_" + size);
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << "the potions";
}

// GoogleTest accepts letters, digits and underscores in these names, so a size is written as
// "800x600".
INSTANTIATE_TEST_SUITE_P(Sizes, EventRoadOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

/// The roads by which the server's record of a hero could come back over the health that a quit has cost.
enum class AfterTheQuit { KilledOnTheRoad, KilledInTheNextWave, KilledAfterAPotion, HeroesFetchedAgain };
// Gives EnumName the words that name the test cases below. A new way to quit has to be added here,
// to the enum, to the switch and to the list of values.
DESCRIBE_ENUM(AfterTheQuit, KilledOnTheRoad, KilledInTheNextWave, KilledAfterAPotion, HeroesFetchedAgain);

// Serves both parameterized tests and a plain TEST_F. The plain one has no parameter, so it must
// not call GetParam().
class EventQuit : public EventJourney, public testing::WithParamInterface<AfterTheQuit> {
protected:
    static void StartTheWave(bool withPotion = false)
    {
        ToThePotions();
        if (withPotion) {
            Tap("Take");
            RunFor(1.5);
        }
        Tap("FightButton");
        WaitForMode(GameModeType::BattleMode);
        // The player's turn means that the fighters are in place, so callers can read and change
        // Ally() straight away.
        ASSERT_TRUE(AwaitPlayersTurn());
    }

    /// The game is ended as a kill ends it, with what it has not written lost, and started again.
    void KillAndStartAgain()
    {
        Restart();
        SignIn();
        WaitForMode(GameModeType::MainMode);
        // Leaves the player in the hub with nothing over EventButton, so that the road can be
        // entered again.
        ClearPopups();
    }
};

TEST_P(EventQuit, TheHealthLeftStaysOnTheDeviceUntilTheNextWaveIsCounted)
{
    Arrive(1);
    EnterTheRoad();
    StartTheWave();
    const int max = Ally()->MaxHealth;
    // Set directly, so the sums below start from a known figure and not from the chances of a
    // fight.
    Ally()->DebugSetHealth(max / 4);
    Back();
    Tap("LeaveButton");
    Tap("First");
    WaitForMode(GameModeType::EventCampaignMode);
    // The hero keeps half of the health that was left.
    const int quitCost = max - (max / 4 + 1) / 2;
    ASSERT_EQ(HealthUsed(), quitCost);
    EXPECT_EQ(HealthUsedOnServer(), 0) << "a quit tells the server nothing";

    int used = quitCost;
    switch (GetParam()) {
    case AfterTheQuit::KilledOnTheRoad:
        KillAndStartAgain();
        break;
    case AfterTheQuit::KilledInTheNextWave:
        // The second wave is begun but not finished, so its start must neither add to the cost nor
        // bring back the server's 0.
        StartTheWave();
        KillAndStartAgain();
        break;
    case AfterTheQuit::KilledAfterAPotion:
        // The server takes the potion as the wave starts, and hears of its healing as the wave ends.
        StartTheWave(true);
        // No clamp is needed, as the quit has cost more than half of the maximum: 87 - 50 = 37 in
        // the example above.
        used = quitCost - max / 2;
        ASSERT_EQ(HealthUsed(), used);
        KillAndStartAgain();
        EXPECT_EQ(Held(HealthPotion), 0);
        break;
    case AfterTheQuit::HeroesFetchedAgain: {
        bool fetched = false;
        // The server still has 0 used for this hero, so the answer would heal it if it replaced
        // the device's figure. The wait below also keeps `fetched` alive until the callback has
        // written to it.
        CharacterManager::Instance()->GetCharacters([&](auto, auto) { fetched = true; });
        ASSERT_TRUE(RunUntil([&] { return fetched; }));
        break;
    }
    }
    EXPECT_EQ(HealthUsed(), used);

    // The kills end in the hub, while fetching the heroes leaves the player on the road, where
    // there is no EventButton to tap.
    if (GameModeManager::Instance()->CurrentModeType != GameModeType::EventCampaignMode)
        EnterTheRoad();
    StartTheWave();
    EXPECT_EQ(Ally()->Health, max - used) << "the next wave begins with what is left";
    // Clears the opponents round by round, with time between for more to arrive. The bound of ten
    // makes a battle that does not end fail at the assertion below instead of looping forever.
    for (int wave = 0; wave < 10 && Battle()->BattleState() != BattleStates::RESULTS; ++wave) {
        KillAll("opponent");
        RunFor(3);
    }
    ASSERT_TRUE(RunUntil([] { return Battle()->BattleState() == BattleStates::RESULTS; }, 60));
    ASSERT_TRUE(RunUntil([] { return IsTappable("ContinueButton"); }, 30));
    EXPECT_EQ(HealthUsedOnServer(), HealthUsed()) << "the completion has told the server, healing and all";
    // The figure kept on the device has served its purpose once the server has counted the wave,
    // and must be dropped so that it cannot override later records.
    EXPECT_FALSE(KeptHeroHealth::Kept(Hero)) << "the server's record holds again";
}

INSTANTIATE_TEST_SUITE_P(, EventQuit,
    testing::Values(AfterTheQuit::KilledOnTheRoad, AfterTheQuit::KilledInTheNextWave, AfterTheQuit::KilledAfterAPotion,
        AfterTheQuit::HeroesFetchedAgain),
    [](const auto& info) { return EnumName(info.param); });

TEST_F(EventQuit, APotionDrunkAsAWaveBeganHealsStillAfterAKill)
{
    Arrive(1);
    EnterTheRoad();
    const int max = Fighter()->GetMaxHealth();
    // More than half of the maximum, so the potion's healing shows in full and is not cut off at
    // full health: of 100, 75 are used before it and 25 after.
    const int wounds = max * 3 / 4;
    // Server and device start from the same wounds. After the kill the server still says 75, so a
    // client that trusted it would lose the healing though the potion is gone.
    OnServer([&](sandbox::Call& call) { call.Me().Hero(Hero).Set("rainbow_used_health", wounds); });
    EventBattleUtility::SetCharacterHealthUsed(Hero, wounds);
    StartTheWave(true);
    ASSERT_EQ(HealthUsed(), wounds - max / 2);
    KillAndStartAgain();
    EXPECT_EQ(Held(HealthPotion), 0) << "the server has taken it";
    EXPECT_EQ(HealthUsed(), wounds - max / 2) << "and the hero keeps its healing";
}

}  // namespace
