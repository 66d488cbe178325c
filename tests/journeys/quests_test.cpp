/*
 * Plays the quest book through its buttons against a sandbox server and checks what the player
 * then sees and owns. Deeds are counted on the server, or pushed from it, and the tests wait for
 * the client to show the effect before they tap. Quests that are claimed, refused or reset are
 * told apart by the selected title, the length of the list, the badge counts and the currency
 * before and after. Tests that switch the tutorial on do so around the opening of the book and
 * switch it off again, because the switch is a shared static.
 */
#include "app/modes/book_mode_config.h"
#include "app/settings_manager.h"
#include "app/setup.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/achievement_service.h"
#include "progression/inventory_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "sandbox/deeds.h"
#include "tests/support/agreement.h"
#include "tests/support/campaign_battle_test.h"
#include "tests/support/expected_error.h"
#include "tests/support/hub_test.h"
#include "ui/framework/badges/notifications_manager.h"
#include "ui/screens/campaign/event_info/event_info_popup_controller.h"
#include "ui/screens/campaign/quests/achievements_unlocked_popup_controller.h"
#include "ui/screens/campaign/quests/book_achievements_layout_controller.h"
#include "ui/screens/hub/home/destinations.h"

namespace {

namespace CM = ConstantsManager::CM;

// The tests wait on the text at this path to learn which quest is selected, so a change of title
// marks the arrival of a push or the end of a claim.
constexpr auto SelectedTitle = "Details/Title";

bool IsMenuOpen()
{
    return WindowsManager::Instance()->IsWindowOpen(CM::BOOK_OF_RECORDS_TEMPLATE);
}

/// The hub's way to the quests opens the book with its menu over it, and the menu's entry for them closes it.
void OpenBook()
{
    JourneyTest::Tap("QuestsButton");
    JourneyTest::WaitForMode(GameModeType::BookMode);
    // Being in the book's mode does not yet mean that the menu over it takes taps, so the entry is
    // waited for separately.
    drive::Driver::WaitUntilTappable("QuestsEntry");
    JourneyTest::Tap("QuestsEntry");
    // Callers read the list or tap a button straight after this, so the tap on the entry gets time
    // to act first.
    drive::Driver::Run(1);
}

// The book must be open, since its layout is looked up in the scene. Tests mostly compare the
// result with an earlier count, such as one less after a claim.
int Listed()
{
    return engine::FindComponent<BookAchievementsLayoutController>()->CellCount();
}

// Reads the manager's count rather than a badge on screen, so it also works after a battle, far
// from the book.
int Badges(NotificationType type)
{
    return NotificationsManager::Instance()->GetNotificationsCountForType(type);
}

// This is the client's own balance; it moves when the client has taken in a payment, not when the
// server books it.
int Essence()
{
    return CurrentPlayer::Stat()->GetCurrency(Consumables::Types::SoftCurrency);
}

using QuestsInPlay = CampaignBattleTest;

TEST_F(QuestsInPlay, AWonBattleCompletesAMissionWhichIsAnnouncedAndPaysOnce)
{
    StartInHub();
    // Two wins are on the server's count before the battle, so the one fought here comes on top of
    // them.
    OnServer([](sandbox::Call& call) { sandbox::CountDeed(call, "campaign_win", 2); });
    EnterBattle();
    Tap("AutoPlayButton");
    AwaitResults();
    EXPECT_EQ(Badges(NotificationType::DAILY_QUESTS), 1);
    EXPECT_EQ(Badges(NotificationType::STORY_QUESTS), 1);

    // The client begins again from what sign-in brings, so the claim below also shows that the
    // finished mission outlives the session that won it.
    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
    OpenBook();
    Tap("StoryButton");
    RunFor(0.5);
    Snapshot("quests_story");
    ASSERT_EQ(TextOf(SelectedTitle), "The First Lamp");
    // Taken right before the claim, so that whatever the battle itself paid stays out of the
    // difference of 150.
    const int before = Essence();
    Tap("GoButton");
    RunUntil([] { return TextOf(SelectedTitle) == "Out of the Woods"; });
    EXPECT_EQ(Essence(), before + 150);
    EXPECT_EQ(Badges(NotificationType::STORY_QUESTS), 0);

    // Empty means no answer yet, false an answer without an error, true a refusal. The callback
    // shares ownership because it runs later, during the frames that follow.
    const auto refused = std::make_shared<std::optional<bool>>();
    // The book has moved on to the next mission, so the second claim of the same one goes straight
    // to the service.
    ClientManager::Instance()->AchievementService()->ClaimAchievement(
        New<Achievement>(Achievement{.ID = "story_first_lamp"}),
        [refused](Ptr<ResponseError> error) { *refused = error != nullptr; });
    RunUntil([&] { return refused->has_value(); });
    EXPECT_TRUE(**refused);
}

using Quests = HubTest;

TEST_F(Quests, APushBringsTheFinishedQuestToTheTopAndTheNextDayBringsItBack)
{
    Arrive();
    OpenBook();
    Snapshot("quests_daily");
    // Counted before the push: finishing a quest moves it to the top but leaves the length alone,
    // while claiming it takes one row away.
    const int all = Listed();
    OnServer([](sandbox::Call& call) { sandbox::CountDeed(call, "wish"); });
    // Brings the team close enough to its next level for the experience from the claim to lift it,
    // which opens the level-up window expected below.
    ChangePlayer([](sandbox::Player& player) { player.Grant("xp", 40); });
    RunUntil([] { return TextOf(SelectedTitle) == "A Coin in the Well"; });

    Tap("GoButton");
    RunUntil([&] { return Listed() == all - 1; });
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowOpen("UI/1.0_Results/0.3_TeamLevelUp"));
    // The level-up window lies over the book and has to go before the back button is tapped.
    ClearPopups();

    Tap("BackButton");
    WaitForMode(GameModeType::MainMode);
    // A full day, 86400 seconds, crosses one daily boundary whatever hour the sandbox clock shows.
    Server().SetNow(Server().Now() + 24 * 3600);
    OpenBook();
    // The claimed quest is listed again but has its progress to make anew, hence the full count
    // together with no badge.
    EXPECT_EQ(Listed(), all);
    EXPECT_EQ(Badges(NotificationType::DAILY_QUESTS), 0);

    // With no finished quest on top, the button that claimed before now leads to where the quest
    // is played.
    Tap("GoButton");
    WaitForMode(GameModeType::CampaignMode);
}

TEST_F(Quests, AClaimAndTheLevelItBringsAreCountedOnce)
{
    Arrive();
    // The card quest pays gem dust beside the experience that lifts the team to its next level.
    OnServer([](sandbox::Call& call) { sandbox::CountDeed(call, "upgrade"); });
    ChangePlayer([](sandbox::Player& player) { player.Grant("xp", 40); });
    OpenBook();
    RunUntil([] { return TextOf(SelectedTitle) == "Practice Makes Perfect"; });
    // Read after the quest is finished but before it is claimed, so the difference is the claim's
    // own reward.
    const int dust = InventoryManager::Instance()->GetQuantity("gem_dust");
    Tap("GoButton");
    RunUntil([] { return WindowsManager::Instance()->IsWindowOpen("UI/1.0_Results/0.3_TeamLevelUp"); });
    // Runs on past the window's opening, so that a reward or level added a second time would show
    // in the checks below.
    RunFor(2);
    Snapshot("quests_level_up");
    EXPECT_EQ(CurrentPlayer::Level(), 2);
    EXPECT_EQ(InventoryManager::Instance()->GetQuantity("gem_dust"), dust + 3);
    ClearPopups();
    // The hub's top bar shows what the server holds.
    Tap("BackButton");
    WaitForMode(GameModeType::MainMode);
    EXPECT_TRUE(IsVisible("Essence/Face/Amount"));
    ExpectCachesMatchTheServer(*this);
}

TEST_F(Quests, AFailedClaimFreesTheInputAndKeepsTheQuestToClaimAgain)
{
    Arrive();
    OpenBook();
    const int all = Listed();
    OnServer([](sandbox::Call& call) { sandbox::CountDeed(call, "wish"); });
    // Asserted, because a tap on an unfinished quest would lead away from the book instead of
    // sending a claim.
    ASSERT_TRUE(RunUntil([] { return TextOf(SelectedTitle) == "A Coin in the Well"; }));
    const int before = Essence();

    // The refusal has to be planned before the tap. It meets the first claim; the second one,
    // further down, goes through.
    Server().Plan().Fail("/achievements/claim", 403);
    Tap("GoButton");
    ASSERT_TRUE(RunUntil([this] { return !RequestsTo("/achievements/claim").IsEmpty(); }));
    // The refusal puts up a dialog whose first button has to be tapped before the book can be used
    // again.
    WaitUntilTappable("Buttons/First");
    Tap("Buttons/First");
    ASSERT_TRUE(RunUntil([] { return !WindowsManager::Instance()->BlockingInput(); }));
    EXPECT_EQ(Listed(), all);
    EXPECT_EQ(TextOf(SelectedTitle), "A Coin in the Well");
    EXPECT_EQ(Essence(), before) << "nothing is paid for a refused claim";

    Tap("GoButton");
    ASSERT_TRUE(RunUntil([&] { return Listed() == all - 1; }));
    // Measured from before the refused claim, so 100 is the sum of both attempts.
    EXPECT_EQ(Essence(), before + 100);
}

TEST_F(Quests, RowsThatLeadNowhereDoNoHarm)
{
    Arrive();
    // Changes the client's own table before the book opens, so the mission's button is given node
    // 99 to lead to.
    Tables()->Achievements->FindByPK("story_first_lamp")->Conditions["node"] = 99;
    // The client has no row for it.
    Server().Data().SetRow("achievements",
        base::Json::Object(
            {{"id", "unknown"}, {"reset_freq", "DAILY"}, {"conditions", base::Json::Object({{"level", 1}})}}));
    OpenBook();
    // The server's extra row would have made this six.
    EXPECT_EQ(Listed(), 5);

    Tap("StoryButton");
    Tap("GoButton");
    // Nothing is expected to happen, so there is no condition to wait for; a wrong move gets two
    // seconds to show itself.
    RunFor(2);
    EXPECT_EQ(TextOf(SelectedTitle), "The First Lamp");
}

TEST_F(Quests, ABookWithoutPagesStillLeadsBack)
{
    Arrive();
    UI::Destinations::OpenBookOfRecords();
    RunFor(1);
    Snapshot("quests_menu");
    Tap("AchievementsEntry");
    WaitForMode(GameModeType::BookMode);
    RunFor(1);
    Snapshot("achievements");
    Tap("BackButton");
    WaitForMode(GameModeType::MainMode);

    // Declared ahead of the reply that causes the error, and in force until the test ends.
    const ExpectedError error("Error getting quests");
    Server().Plan().Replace("/achievements", "{}");
    OpenBook();
    // Both tabs are turned with no quests to show, since each has to cope with an empty list
    // before the way back is tried.
    Tap("StoryButton");
    Tap("DailyButton");
    Tap("BackButton");
    WaitForMode(GameModeType::MainMode);
}

TEST_F(Quests, TheRulesOfAnEventAreThoseOfItsOwnRows)
{
    Arrive();
    EventInfoPopupController::Open("event_pvp");
    RunFor(1);
    Snapshot("event_info");
    // A rule taken from another event's rows would change this count.
    EXPECT_EQ(engine::FindComponent<EventInfoPopupController>()->CellCount(), 4);
    EXPECT_EQ(TextOf("Ribbon/Title"), "The Arena");
}

TEST_F(Quests, TheUnlockedAchievementWindowListsTheRewardsOfItsRowInOrder)
{
    Arrive();
    const Ptr<AchievementData> row = Tables()->Achievements->FindByPK("story_first_lamp");
    WindowsManager::Open<AchievementsUnlockedPopupController>(CM::ACHIEVEMENT_UNLOCKED_POPUP_TEMPLATE, UILayer::POPUP)
        ->Init(row);
    RunFor(1);
    Snapshot("achievement_unlocked");
    EXPECT_EQ(TextOf("Ribbon/Title"), "ID_QUEST_STORY_FIRST_LAMP_DESC") << "the description stands as it is";
    const std::string body = TextOf("Note/Body");
    const std::string prefix = "This is just a grey box but here are the rewards you got: ";
    ASSERT_TRUE(body.starts_with(prefix)) << body;
    // The closing space keeps "*5 " from matching a longer number such as "*50 ".
    const size_t essence = body.find("*150 "), emeralds = body.find("*5 ");
    EXPECT_NE(essence, std::string::npos) << body;
    EXPECT_NE(emeralds, std::string::npos) << body;
    EXPECT_LT(essence, emeralds) << body;
    // A quantity without an icon before it would start exactly at the prefix's length, so a
    // greater position means that something stands between.
    EXPECT_GT(essence, prefix.size()) << "each quantity follows its icon";

    Tap("AchievementsButton");
    RunFor(1);
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowOpen(CM::ACHIEVEMENT_UNLOCKED_POPUP_TEMPLATE))
        << "the button leads nowhere";
    Tap("CloseButton");
    RunFor(1);
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowOpen(CM::ACHIEVEMENT_UNLOCKED_POPUP_TEMPLATE));
}

TEST_F(Quests, TheWayToTheQuestsOpensTheBookWithItsMenuOverIt)
{
    Arrive();
    Tap("QuestsButton");
    WaitForMode(GameModeType::BookMode);
    WaitUntilTappable("AchievementsEntry");
    Snapshot("quests_menu_over_the_book");
    EXPECT_TRUE(IsMenuOpen());

    // Over the book, the menu turns it to the achievements, and their way back is the hub's.
    Tap("AchievementsEntry");
    // The achievements are shown in the book's mode too, so waiting for the mode would succeed at
    // once. The page's prefab tells the two apart, and the mode manager must have finished its
    // change.
    RunUntil([] {
        const auto book = GameModeManager::Instance()->CurrentModeData.As<BookModeConfig>();
        return book && book->HudPrefab == CM::ACHIEVEMENTS_UNLOCKED_TEMPLATE && !GameModeManager::Instance()->IsBusy();
    });
    EXPECT_FALSE(IsMenuOpen());
    Tap("BackButton");
    WaitForMode(GameModeType::MainMode);
}

TEST_F(Quests, TheBookTeachesItselfOnlyToAPlayerWhomTheHubHasSentThere)
{
    Arrive();
    const auto visit = [] {
        // Only the book looks at the switch while it is on.
        Setup::FTEEnabled = true;
        UI::Destinations::GoToQuests();
        WaitForMode(GameModeType::BookMode);
        RunFor(1);
        Setup::FTEEnabled = false;
    };
    // The hub's checkpoint is still open on this first visit, so the book shows its menu and no
    // advice.
    visit();
    EXPECT_FALSE(FtueManager::Instance()->InTutorial());
    EXPECT_FALSE(IsVisible("Advice"));
    EXPECT_TRUE(IsMenuOpen());

    WaitUntilTappable("QuestsEntry");
    Tap("QuestsEntry");
    Tap("BackButton");
    WaitForMode(GameModeType::MainMode);
    // Stands for the hub having sent the player to the quests, the one thing that differs between
    // the two visits.
    SettingsManager::Instance()->CompleteFTECheckpoint("fte_hub_quests", {});
    visit();
    EXPECT_EQ(FtueManager::Instance()->CurrentFunnelId(), "fte_quests_first_1");
    EXPECT_TRUE(IsVisible("Advice"));
    EXPECT_FALSE(IsMenuOpen()) << "the guide leads through the book without it";
}

TEST_F(Quests, TheHubSendsToTheBookOnlyAPlayerWithAFinishedStoryMissionToClaim)
{
    Arrive();
    SettingsManager::Instance()->CompleteFTECheckpoint("fte_pvp_chest", {});
    // As for a player who lost the Lantern Wood's first battle: the claim would have had only Go to point at.
    EXPECT_EQ(FtueManager::GetNextAvailableFTE("fte_hub", true), "");

    // Sends just the message about the finished mission; no deed is counted.
    OnServer([](sandbox::Call& call) {
        base::Json items = base::Json::Array();
        items.Add(base::Json::Object({{"id", "story_first_lamp"}}));
        call.Send(call.Me().Id(), "achievementReceived", base::Json::Object({{"items", items}}));
    });
    // Once the badge is up the client has taken in the message, and the same question to the
    // tutorial gets a new answer.
    RunUntil([] { return Badges(NotificationType::STORY_QUESTS) == 1; });
    EXPECT_EQ(FtueManager::GetNextAvailableFTE("fte_hub", true), "fte_hub_quests");
}

TEST_F(Quests, TheMenuOpensTheBookWithoutTheSpellbooksLesson)
{
    Arrive();
    // A player who left the spellbook's lesson half done.
    SettingsManager::Instance()->CompleteFTECheckpoint("fte_hub_cards", {});
    for (const char* entry : {"QuestsEntry", "AchievementsEntry"}) {
        UI::Destinations::OpenBookOfRecords();
        WaitUntilTappable(entry);
        // Switched on after the menu is ready and off before the way back, so the hub does not
        // start a lesson of its own.
        Setup::FTEEnabled = true;
        Tap(entry);
        WaitForMode(GameModeType::BookMode);
        RunFor(1);
        Setup::FTEEnabled = false;
        EXPECT_FALSE(FtueManager::Instance()->InTutorial())
            << entry << ": " << FtueManager::Instance()->CurrentFunnelId();
        Tap("BackButton");
        WaitForMode(GameModeType::MainMode);
    }
}

}  // namespace
