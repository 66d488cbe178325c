#include "app/modes/book_mode_config.h"
#include "app/modes/event_campaign_mode_config.h"
#include "app/settings_manager.h"
#include "app/setup.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/heroes/character.h"
#include "client/data/model/progress/campaigns.h"
#include "client/data/tables/battle/battle_data.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/data/tables/progress/feature_data.h"
#include "client/kept_results.h"
#include "engine/ui/text.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/event_battle_utility.h"
#include "progression/tutorial/ftue_manager.h"
#include "tests/support/campaign_test.h"
#include "tests/support/hub_test.h"
#include "ui/battle/results_config.h"
#include "ui/framework/widgets/display/ui_material_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/campaign/event/rodevov_erez_battle_results_cell_controller.h"
#include "ui/screens/campaign/event/rodevov_erez_battle_results_controller.h"
#include "ui/screens/campaign/event/rodevov_erez_hub_button_controller.h"
#include "ui/screens/hub/home/hub_container_controller.h"

namespace {

namespace CM = ConstantsManager::CM;
using namespace EventBattleUtility;

class EventResults : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        Arrive();
    }

    /// A wave whose battle gives back that share of every hero's health.
    static Ptr<CampaignData> WaveRestoring(int percent)
    {
        const Ptr<CampaignData> wave = Tables()->Campaign->FindByPK("node_1_1");
        wave->GetBattle()->_healthRestored = percent ? std::to_string(percent) : "";
        return wave;
    }

    /// Opens the window as the battle does, and lets its bars and counters run to their end.
    Ref<RodevovErezBattleResultsController> ShowResults(bool won, int restorePercent)
    {
        auto results = New<UI::ResultsConfig>();
        results->Win = won;
        results->CampaignData = WaveRestoring(restorePercent);
        const auto window = WindowsManager::Open<RodevovErezBattleResultsController>(
            won ? CM::RAINBOW_ROAD_RESULTS_WIN_TEMPLATE : CM::RAINBOW_ROAD_RESULTS_LOSE_TEMPLATE, UILayer::POPUP);
        window->Init(results, [this] { ++_continued; });
        RunFor(2);
        return window;
    }

    static List<Ptr<Character>> Heroes() { return CharacterManager::Instance()->Characters(); }
    static Ptr<Character> Hero(std::string_view id) { return CharacterManager::Instance()->GetCharacterByID(id); }

    static Ref<UI::RodevovErezBattleResultsCellController> RowOf(std::string_view id)
    {
        const std::string name = Hero(id)->GetCharacterData()->GetLocalizedName();
        for (const auto& row : engine::FindComponents<UI::RodevovErezBattleResultsCellController>()) {
            if (row->CharacterName->GetText() == name)
                return row;
        }
        return nullptr;
    }

    int _continued = 0;
};

TEST_F(EventResults, AWonWaveHealsEveryHeroAndKeepsTheHealing)
{
    const Ptr<Character> fought = CharacterManager::Instance()->SelectedCharacter();
    ASSERT_GE(Heroes().Count(), 2);
    const Ptr<Character> other = Heroes().Find([&](const auto& hero) { return hero->ID != fought->ID; });
    const int max = fought->GetMaxHealth();
    // 20% of the fought hero's health is left, as the battle has stored it; the other hero is untouched.
    const int left = max / 5;
    SetCharacterHealthUsed(fought->ID, max - left);

    ShowResults(true, 25);
    Snapshot("event_results_win");

    const auto rows = engine::FindComponents<UI::RodevovErezBattleResultsCellController>();
    EXPECT_EQ(rows.Count(), Heroes().Count([](const auto& hero) { return hero->Unlocked(); }));
    EXPECT_EQ(Find("CellContainer")->Children()[0]->GetComponent<UI::RodevovErezBattleResultsCellController>(),
        RowOf(fought->ID))
        << "the fought hero comes first";

    const int healed = std::min(static_cast<int>(max * 0.25 + left), max);
    EXPECT_EQ(RowOf(fought->ID)->HealthText->GetText(), fmt::format("{}/{}", healed, max));
    EXPECT_NEAR(RowOf(fought->ID)->HealthBar->Fraction(), static_cast<float>(healed) / max, 0.01);
    EXPECT_EQ(GetCharacterHealthUsed(fought->ID), max - healed);
    EXPECT_EQ(GetCharacterHealthUsed(other->ID), 0);
    EXPECT_EQ(RowOf(other->ID)->HealthText->GetText(), fmt::format("{0}/{0}", other->GetMaxHealth()));

    Tap("ContinueButton");
    RunFor(2);
    EXPECT_EQ(_continued, 1);
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowOpen(CM::RAINBOW_ROAD_RESULTS_WIN_TEMPLATE));
}

TEST_F(EventResults, AFallenHeroStaysDownUnlessTheWaveRestoresEverything)
{
    const Ptr<Character> hero = CharacterManager::Instance()->SelectedCharacter();
    const int max = hero->GetMaxHealth();
    for (const auto& [restore, usedAfter, text] :
        {std::tuple{25, DeadHealthUsed, fmt::format("0/{}", max)}, std::tuple{100, 0, fmt::format("{0}/{0}", max)}}) {
        SetCharacterHealthUsed(hero->ID, DeadHealthUsed);
        const auto window = ShowResults(true, restore);
        EXPECT_EQ(RowOf(hero->ID)->HealthText->GetText(), text) << restore;
        EXPECT_EQ(GetCharacterHealthUsed(hero->ID), usedAfter) << restore;
        EXPECT_EQ(RowOf(hero->ID)->ImageMaterialController->desaturation(), restore == 100 ? 0 : 1);
        window->Close();
        RunFor(1);
    }
}

TEST_F(EventResults, HealingIsTruncatedAndStopsAtTheMaximum)
{
    const Ptr<Character> hero = CharacterManager::Instance()->SelectedCharacter();
    const int max = hero->GetMaxHealth();
    SetCharacterHealthUsed(hero->ID, max - 1);
    ShowResults(true, 33);
    // A third of the maximum, less its fraction, and the one point that was left.
    EXPECT_EQ(GetCharacterHealthUsed(hero->ID), max - (max * 33 / 100 + 1));

    Sweep(UILayer::POPUP);
    RunFor(1);
    SetCharacterHealthUsed(hero->ID, 10);
    ShowResults(true, 50);
    EXPECT_EQ(GetCharacterHealthUsed(hero->ID), 0);
    EXPECT_EQ(RowOf(hero->ID)->HealthText->GetText(), fmt::format("{0}/{0}", max));
}

TEST_F(EventResults, ALostWaveShowsNoHealthAndHealsNobody)
{
    const Ptr<Character> hero = CharacterManager::Instance()->SelectedCharacter();
    SetCharacterHealthUsed(hero->ID, DeadHealthUsed);
    ShowResults(false, 25);
    Snapshot("event_results_lose");
    EXPECT_TRUE(engine::FindComponents<UI::RodevovErezBattleResultsCellController>().IsEmpty());
    EXPECT_EQ(GetCharacterHealthUsed(hero->ID), DeadHealthUsed);
    EXPECT_TRUE(IsTappable("PotionButton") && IsTappable("SwitchButton") && IsTappable("AbilitiesButton"));
}

TEST_F(EventResults, TheCardsButtonOpensTheSpellbookThatLeadsBackToTheEvent)
{
    ShowResults(true, 10);
    Tap("AbilitiesButton");
    WaitForMode(GameModeType::BookMode);
    const auto book = GameModeManager::Instance()->CurrentModeData.As<BookModeConfig>();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->PrevModeType, GameModeType::EventCampaignMode);
    const auto back = book->PrevModeData.As<EventCampaignModeConfig>();
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->OpenHeroSelect);
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowOpen(CM::RAINBOW_ROAD_RESULTS_WIN_TEMPLATE));
    EXPECT_EQ(_continued, 0);
}

/// Waves of the road fought from its screen, against the sandbox.
class EventWaves : public CampaignTest {
protected:
    void SetUp() override
    {
        CampaignTest::SetUp();
        StartInHub();
        Give("xp", 440);
        WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
        GameModeManager::Instance()->SetMode(GameModeType::EventCampaignMode, New<EventCampaignModeConfig>(), {}, true);
        RunFor(1);
        WaitForMode(GameModeType::EventCampaignMode);
        WaitUntilTappable("BattleButton");
    }

    /// From the road into the next wave, with the hero that is offered.
    static Ptr<Character> StartWave()
    {
        Tap("BattleButton");
        WaitUntilTappable("NextButton");
        Tap("NextButton");
        WaitUntilTappable("FightButton");
        Tap("FightButton");
        WaitForMode(GameModeType::BattleMode);
        EXPECT_TRUE(AwaitPlayersTurn());
        return CharacterManager::Instance()->SelectedCharacter();
    }

    /// Ends the wave at once, the hero with that much health left when it is won.
    static void EndWave(bool won, int healthLeft)
    {
        if (won) {
            Ally()->DebugSetHealth(healthLeft);
            for (int wave = 0; wave < 10 && Battle()->BattleState() != BattleStates::RESULTS; ++wave) {
                KillAll("opponent");
                RunFor(3);
            }
        } else {
            KillAll("player");
        }
        ASSERT_TRUE(RunUntil([] { return Battle()->BattleState() == BattleStates::RESULTS; }, 60));
        const std::string window = won ? CM::RAINBOW_ROAD_RESULTS_WIN_TEMPLATE : CM::RAINBOW_ROAD_RESULTS_LOSE_TEMPLATE;
        ASSERT_TRUE(RunUntil([&] { return WindowsManager::Instance()->IsWindowOpen(window); }, 30));
        RunFor(2);
    }

    static void Continue()
    {
        Tap("ContinueButton");
        WaitForMode(GameModeType::EventCampaignMode);
        WaitUntilTappable("BattleButton");
    }

    static Ref<UI::RodevovErezBattleResultsCellController> FirstRow()
    {
        return Find("CellContainer")->Children()[0]->GetComponent<UI::RodevovErezBattleResultsCellController>();
    }

    int UsedOnServer(std::string_view id)
    {
        int used = -1;
        OnServer([&](sandbox::Call& call) {
            for (const base::Json& hero : call.Me().Heroes().Items()) {
                if (hero["gamedata_id"] == id)
                    used = hero["rainbow_used_health"].IntOr(0);
            }
        });
        return used;
    }
};

TEST_F(EventWaves, AWonWaveHealsTheWoundsThatItLeftAndALostOneLeavesTheHeroDown)
{
    const Ptr<Character> hero = StartWave();
    const int max = hero->GetMaxHealth();
    const float restore = Battle()->Configuration()->Campaign->GetBattle()->GetHealthRestored();
    EndWave(true, max / 4);
    Snapshot("event_wave_won");
    const int healed = std::min(static_cast<int>(static_cast<double>(max) * restore + max / 4), max);
    EXPECT_EQ(FirstRow()->HealthText->GetText(), fmt::format("{}/{}", healed, max)) << "the fought hero comes first";
    EXPECT_EQ(GetCharacterHealthUsed(hero->ID), max - healed);
    Continue();
    EXPECT_EQ(GetCharacterHealthUsed(hero->ID), max - healed) << "the road shows the healed hero";

    const Ptr<Character> next = StartWave();
    EXPECT_EQ(next->ID, hero->ID);
    EXPECT_EQ(Ally()->Health, healed) << "the health carries into the next wave";
    EndWave(false, 0);
    Snapshot("event_wave_lost");
    EXPECT_TRUE(engine::FindComponents<UI::RodevovErezBattleResultsCellController>().IsEmpty());
    EXPECT_EQ(GetCharacterHealthUsed(hero->ID), DeadHealthUsed);
    // The potions are chosen on the road's screen.
    Tap("PotionButton");
    WaitForMode(GameModeType::EventCampaignMode);
    WaitUntilTappable("BattleButton");
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowOpen(CM::RAINBOW_ROAD_RESULTS_LOSE_TEMPLATE));
    EXPECT_FALSE(GameModeManager::Instance()->CurrentModeData.As<EventCampaignModeConfig>()->OpenHeroSelect);
    EXPECT_EQ(UsedOnServer(hero->ID), DeadHealthUsed) << "the fallen hero needs a revive on the server too";
}

class EventHubButton : public HubTest {
protected:
    static Ref<UI::RodevovErezHubButtonController> Button()
    {
        return Find("EventButton")->GetComponent<UI::RodevovErezHubButtonController>();
    }

    static Ref<HubContainerController> Hub() { return engine::FindComponent<HubContainerController>(); }

    /// The client's list of events, as if the road were closed until `seconds` from now.
    void CloseTheRoadFor(double seconds)
    {
        constexpr int64_t Week = 7 * 24 * 3600;
        auto start = static_cast<int64_t>(Server().Now() + seconds);
        for (const Ptr<RodevovErezEvent>& event : CampaignManager::Instance()->ClosestRainbowEvents()) {
            event->Start = start;
            event->End = start + Week;
            start += Week;
        }
    }

    /// A player past the hub's earlier lessons, and the forge's that the last one led to, at the level that opens the
    /// road.
    void PastTheHubsEarlierLessonsAtTheRoadsLevel()
    {
        for (const char* done : {"fte_hub_welcome", "fte_hub_road", "fte_hub_heroes", "fte_hub_cards", "fte_hub_gacha",
                 "fte_hub_arena", "fte_hub_quests", "fte_hub_forge", "fte_gemcraft_first"})
            SettingsManager::Instance()->CompleteFTECheckpoint(done, {});
        const int level = Tables()->FeatureUnlock->GetUnlockLevel("RAINBOW_ROAD");
        OnServer([level](sandbox::Call& call) { call.Me().Stat().Set("level", level); });
        ClientManager::Instance()->UserStat()->Level = level;
    }
};

TEST_F(EventHubButton, GlowsWhileTheRoadIsOpenAndCountsDownToTheNext)
{
    Arrive();
    ASSERT_NE(GetRainbowEventEndTime(), -1);
    Snapshot("event_hub_open");
    EXPECT_TRUE(IsVisible("EventButton/FXObject"));
    EXPECT_FALSE(IsVisible("EventButton/TimerGroup"));

    CloseTheRoadFor(3 * 3600);
    Button()->Refresh();
    RunFor(1.5);
    Snapshot("event_hub_countdown");
    EXPECT_FALSE(IsVisible("EventButton/FXObject"));
    EXPECT_TRUE(IsVisible("EventButton/TimerGroup"));
    EXPECT_EQ(TextOf("EventButton/TimerGroup/Face/Timer/TimeLabel"), "02h:59m");

    Tap("EventButton/TimerGroup");
    RunFor(1);
    Snapshot("event_hub_cooldown");
    const std::string popup = CM::RAINBOW_ROAD_LOCKED_POPUP_TEMPLATE;
    EXPECT_EQ(TextOf(popup + "/Frame/Ribbon/Title"), "The road opens in");
    EXPECT_TRUE(IsVisible("Countdown"));
    EXPECT_EQ(TextOf("Countdown"), "02h:59m") << "under its title, the countdown needs no caption";

    Sweep(UILayer::CRITICAL);
    RunFor(1);

    // The road opens while both wait for it: the popup goes, and the button glows.
    CloseTheRoadFor(4);
    Button()->Refresh();
    Tap("EventButton/TimerGroup");
    RunFor(1);
    ASSERT_TRUE(WindowsManager::Instance()->IsWindowOpen(popup));
    RunFor(6);
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowOpen(popup));
    EXPECT_TRUE(IsVisible("EventButton/FXObject"));
    EXPECT_FALSE(IsVisible("EventButton/TimerGroup"));
}

TEST_F(EventHubButton, ShowsNothingOfItsOwnWhileTheRoadIsLocked)
{
    Arrive();
    Setup::FTEEnabled = true;
    Hub()->Init(false);
    Setup::FTEEnabled = false;
    RunFor(0.5);
    ASSERT_TRUE(IsVisible("EventButton/LockGroup"));
    ASSERT_NE(GetRainbowEventEndTime(), -1);
    EXPECT_FALSE(IsVisible("EventButton/FXObject"));
    EXPECT_FALSE(IsVisible("EventButton/TimerGroup"));
}

TEST_F(EventHubButton, TheGuideSpeaksOfTheRoadOnlyWhileItIsOpen)
{
    Arrive();
    PastTheHubsEarlierLessonsAtTheRoadsLevel();
    CloseTheRoadFor(3 * 3600);
    Setup::FTEEnabled = true;
    Reenter();
    RunFor(2);
    Snapshot("event_hub_guide_waits");
    ASSERT_TRUE(IsVisible("EventButton/TimerGroup"));
    EXPECT_FALSE(IsVisible("Advice")) << "Not a word of a road that is closed.";
    EXPECT_FALSE(WindowsManager::Instance()->InTutorial());
    // Nor does a lesson wait over the hub, where it would hold the calendar and the back key until a road opens.
    EXPECT_FALSE(FtueManager::Instance()->InTutorial());

    // The road opens; the guide speaks of it the next time the player comes into the hub.
    CloseTheRoadFor(-3600);
    Reenter();
    Wait("Advice");
    RunFor(1);
    EXPECT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_hub_event_1");
    Tap("FTUE_dialog/HitBoxObject");
    RunFor(1);
    Snapshot("event_hub_guide_points");
    EXPECT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_hub_event_2");
    EXPECT_TRUE(WindowsManager::Instance()->InTutorial());
    Setup::FTEEnabled = false;
}

TEST_F(EventHubButton, AfterAQuitOnTheRoadsFirstScreenTheHubLeadsThereAgain)
{
    Arrive();
    PastTheHubsEarlierLessonsAtTheRoadsLevel();
    Setup::FTEEnabled = true;
    Reenter();
    Wait("Advice");
    RunFor(1);
    ASSERT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_hub_event_1");
    Tap("FTUE_dialog/HitBoxObject");
    RunFor(1);
    Tap("EventButton");
    WaitForMode(GameModeType::EventCampaignMode);
    Wait("Advice");
    ASSERT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_rodevoverez_first_1");

    CatchUpWithTheServer();
    Restart();
    WaitForMode(GameModeType::MainMode);
    ClearPopups();
    Setup::FTEEnabled = true;
    Reenter();
    ASSERT_TRUE(RunUntil([] { return IsVisible("Advice"); }, 10)) << "The hub is silent:\n" << TreeText();
    RunFor(1);
    Snapshot("event_hub_guide_after_a_quit");
    EXPECT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_hub_event_1");
    Setup::FTEEnabled = false;
}

TEST_F(EventHubButton, APlayerWhoFindsTheRoadAloneIsNotLedToItAgain)
{
    Arrive();
    PastTheHubsEarlierLessonsAtTheRoadsLevel();
    ASSERT_NE(GetRainbowEventEndTime(), -1);

    // Up the stair before the hub's guide has spoken of it, and through the road's own lesson.
    Tap("EventButton");
    Setup::FTEEnabled = true;
    WaitForMode(GameModeType::EventCampaignMode);
    Wait("Advice");
    RunFor(2);
    Tap("FTUE_dialog/HitBoxObject");
    for (const char* anchor : {"BattleButton", "NextButton", "FightButton"}) {
        RunFor(1.5);
        Tap(anchor);
    }
    WaitForMode(GameModeType::BattleMode);
    ASSERT_TRUE(FtueManager::Instance()->IsFTEComplete("fte_rodevoverez_first"));

    Reenter();
    RunFor(2);
    EXPECT_FALSE(IsVisible("Advice")) << FtueManager::Instance()->CurrentFunnelId();
    EXPECT_TRUE(FtueManager::Instance()->IsFTEComplete("fte_chapter_event_home"));
    Setup::FTEEnabled = false;
}

}  // namespace

namespace {

TEST_F(EventWaves, AWaveWonWhileTheServerIsAwayEndsOnItsResultsAndIsCountedOnceItAnswers)
{
    const Ptr<Character> hero = StartWave();
    Server().Plan().Stall("*", 1e7, sandbox::Faults::Always);
    Server().DropSockets(false);
    Ally()->DebugSetHealth(hero->GetMaxHealth() / 4);
    for (int wave = 0; wave < 10 && !IsVisible("GenericPopupDialogue"); ++wave) {
        KillAll("opponent");
        RunFor(3);
    }
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue"); }, 40));
    DismissAlert();
    ASSERT_TRUE(
        RunUntil([] { return WindowsManager::Instance()->IsWindowOpen(CM::RAINBOW_ROAD_RESULTS_WIN_TEMPLATE); }, 30));
    RunFor(2);
    Snapshot("event_wave_kept");
    EXPECT_EQ(TextOf("23.1.4_PostBattleResultsWin/Frame/Body/PendingNote"), Localize("ID_1_RESULT_PENDING"));
    EXPECT_FALSE(IsVisible("23.1.4_PostBattleResultsWin/Frame/Body/Story"));
    EXPECT_FALSE(FirstRow()->HealthText->GetText().empty()) << "the healing shows as after any win";
    Tap("ContinueButton");

    // The road opens once the server answers again, which counts the wave.
    Server().Plan().Clear();
    Server().DropSockets(true);
    WaitForMode(GameModeType::EventCampaignMode);
    ASSERT_TRUE(RunUntil([] { return QEL::Client::KeptResults::Stored().Results.IsEmpty(); }, 60));
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue"); }, 10));
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), Localize("ID_RESULT_COUNTED_TITLE"));
}

}  // namespace
