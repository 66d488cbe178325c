/*
 * Plays through the hub against a simulated server: the greeting, the ways to other places, the
 * well, the locks, the tree, the special event, the links and the sounds. A test usually calls
 * Arrive, taps objects by name and lets time run, while Server() and ChangePlayer alter data,
 * clock, faults and player behind the client's back. Data the game reads at the start must be
 * changed before Arrive. HubJourney holds the readings and the subscriber's setup; HubOnScreen
 * adds layout checks and repeats its tests at four window sizes.
 */
#include "tests/support/hub_test.h"

#include "app/setup.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "engine/assets/content_index.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "platform/services/stand_in.h"
#include "presentation/audio/audio_emitter.h"
#include "presentation/audio/audio_jukebox_sequenced.h"
#include "progression/products_manager.h"
#include "tests/support/button_overlaps.h"
#include "tests/support/expected_error.h"
#include "tests/support/text_sizes.h"
#include "ui/framework/badges/notifications_manager.h"
#include "ui/screens/hub/home/hub_container_controller.h"
#include "ui/screens/hub/home/particle_tree_mesh_updater.h"
#include "ui/screens/hub/home/simple_tree_controller.h"

namespace {

namespace CM = ConstantsManager::CM;
using platform::StandIn::Calls;
using testing::IsEmpty;
using testing::SizeIs;

class HubJourney : public HubTest {
protected:
    // Looked up on each call, so a test keeps no reference to a hub that a change of mode may have
    // replaced.
    static Ref<HubContainerController> Hub() { return engine::FindComponent<HubContainerController>(); }
    static int Emeralds() { return std::stoi(TextOf("StatsGroup/Emeralds")); }
    // Counts what is drawn on the tree, which is not what a pick pays: the free tree shows 18 and
    // pays 5.
    static int EmeraldsOnTheTree() { return engine::FindComponent<ParticleTreeMeshUpdater>()->NumParticles(); }
    static GameModeType Mode() { return GameModeManager::Instance()->CurrentModeType; }

    /// Buys the tree's subscription, and lets the tree and the store learn of it.
    void BecomeASubscriber()
    {
        const Ref<ProductsManager> store = ProductsManager::Instance();
        store->BuyProduct(store->GetProductById("tree_paid"), {});
        // The purchase needs time to be answered, so the product list is asked for after it and
        // gets time of its own.
        RunFor(3);
        store->GetProductsList({});
        RunFor(3);
        WindowsManager::Instance()->CloseAllWindows(UILayer::CRITICAL);
        // Comes after the new list has arrived, since the tree has to find the subscription in it.
        engine::FindComponent<SimpleTreeController>()->RefreshProductStatus();
        ClearPopups();
    }
};

TEST_F(HubJourney, GreetsAPlayerOnceAfterTheLogin)
{
    Arrive();
    const auto config = GameModeManager::Instance()->CurrentModeData.As<MainMode::Config>();
    EXPECT_THAT(RequestsTo("/gifts"), SizeIs(1));
    // Entering again with the same config must not ask for the gifts a second time.
    Reenter(config);
    EXPECT_THAT(RequestsTo("/gifts"), SizeIs(1));

    // The window to load is used up by one entry: the first return opens the options, the second
    // with the same config does not.
    config->WindowToLoad = CM::OPTIONS_TEMPLATE;
    Reenter(config);
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowOpen(CM::OPTIONS_TEMPLATE));
    Reenter(config);
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowOpen(CM::OPTIONS_TEMPLATE));

    for (const char* place : {"ArenaButton", "EventButton", "GateButton", "ForgeButton", "StoreButton",
             "PrismShopButton", "GachaButton", "AdventureButton", "HeroesButton", "MoreGamesButton", "Collect"})
        EXPECT_TRUE(IsTappable(place)) << place;
    // There is nowhere further back than the hub, so Back asks whether to quit.
    Back();
    Wait(AlertTitle);
    EXPECT_EQ(TextOf(AlertTitle), Localize("ID_QUITGAME_TITLE"));
}

TEST_F(HubJourney, AStoryOnEntryKeepsTheDailyGiftsForLater)
{
    Arrive();
    // The arrival itself has asked for gifts already, so the test compares with this count instead
    // of zero.
    const size_t asked = RequestsTo("/gifts").Count();
    const auto story = New<MainMode::Config>();
    story->DialogueID = "DIALOGUE_CH1_END";
    // On its own this would bring the greeting, but the story goes first. The entry clears
    // DialogueID and leaves LoggingIn set, so a later entry can still greet the player.
    story->LoggingIn = true;
    Reenter(story);
    WaitUntilTappable("DialogContainer(Clone)/Background");
    EXPECT_TRUE(story->DialogueID.empty());
    EXPECT_TRUE(story->LoggingIn);
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowOpen(CM::DAILY_REWARDS_SCREEN_TEMPLATE));
    EXPECT_EQ(RequestsTo("/gifts").Count(), asked);
    Tap("DialogContainer(Clone)/SkipButton");
    WaitUntilTappable("AdventureButton");
}

TEST_F(HubJourney, TheHeroMenuLeadsToEachPlaceAndGreysOutTheOneItIsOver)
{
    static constexpr auto Menu = "UI/0.0_Global/CharacterMenuPopup";
    // Returns once the entries take taps, which the taps and the checks on greyed entries below
    // rely on.
    const auto openMenu = [] {
        WindowsManager::Open(Menu, UILayer::POPUP);
        WaitUntilTappable("Entries/LoadoutButton");
        RunFor(0.1);
    };
    const auto isOpen = [](std::string_view window) { return WindowsManager::Instance()->IsWindowOpen(window); };
    Arrive();
    openMenu();
    Snapshot("hero_menu");
    EXPECT_TRUE(IsTappable("Entries/HeroButton") && IsTappable("Entries/InventoryButton"));
    Tap("Entries/InventoryButton");
    RunUntil([&] { return isOpen(CM::INVENTORY_TEMPLATE) && !isOpen(Menu); });
    openMenu();
    // The inventory is open beneath the menu, so its own entry must be closed.
    EXPECT_FALSE(IsTappable("Entries/InventoryButton"));
    Tap("Entries/QuestsButton");
    RunUntil([&] { return isOpen(CM::BOOK_OF_RECORDS_TEMPLATE) && !isOpen(Menu); });

    ClearPopups();
    openMenu();
    Tap("Entries/HeroButton");
    WaitForMode(GameModeType::CharacterManagementMode);
    EXPECT_FALSE(isOpen(Menu));
    openMenu();
    EXPECT_FALSE(IsTappable("Entries/HeroButton"));
    Tap("Entries/LoadoutButton");
    WaitForMode(GameModeType::BookMode);
    // The new mode has to remember the one the menu was opened over, not the hub.
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeData.As<BaseModeConfig>()->PrevModeType,
        GameModeType::CharacterManagementMode);
    EXPECT_FALSE(isOpen(Menu));
}

TEST_F(HubJourney, AFlightLeadsToTheMapWhereThePlusButtonsLeadBack)
{
    Arrive();
    Tap("AdventureButton");
    // Stops in mid-flight: the mode has not changed yet, but the hub's buttons must already be
    // deaf, or a second tap could start another journey.
    RunFor(0.85);
    Snapshot("flight");
    EXPECT_EQ(Mode(), GameModeType::MainMode);
    EXPECT_FALSE(IsTappable("StoreButton"));

    WaitForMode(GameModeType::CampaignMode);
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeData.As<BaseModeConfig>()->PrevModeType, GameModeType::MainMode);
    WaitUntilTappable("HeroesButton");
    Snapshot("map");
    EXPECT_FALSE(IsVisible("StoreButton") || IsVisible("AdventureButton"));

    // The map has no store of its own, so the plus leads back to the hub with the store set to the
    // vault.
    Tap("Emeralds/Face/Plus");
    WaitForMode(GameModeType::MainMode);
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeData.As<MainMode::Config>()->StoreFilter, UI::StoreFilter::Vault);
}

TEST_F(HubJourney, AFlightWithoutItsEffectLeavesAtOnce)
{
    Arrive();
    // Empties the flight's effect before the tap. With no effect to wait for, the change of mode
    // must still come.
    engine::ContentIndex::Add("bundles/fx_bundle/EC/ec_hub_campaign_default.yaml", "{}");
    Tap("AdventureButton");
    WaitForMode(GameModeType::CampaignMode);
    WaitUntilTappable("HeroesButton");
}

TEST_F(HubJourney, TheWellIsEnteredAndLeftWithoutChangingTheMode)
{
    Arrive();
    Tap("GachaButton");
    WaitUntilGone("AdventureButton");
    RunFor(3);
    Snapshot("well");
    EXPECT_FALSE(IsVisible("Collect"));
    // Goes back through the mode itself instead of a tap on the button.
    engine::FindComponent<MainMode>()->OnBackButton();
    WaitUntilTappable("AdventureButton");
    WaitUntilTappable("Collect");
    EXPECT_FALSE(IsVisible("Back/BackButton"));

    const auto config = New<MainMode::Config>();
    // Entering with this flag opens the well at once, and the entry has to clear the flag so that
    // the next one shows the hub.
    config->OpenGacha = true;
    Reenter(config);
    RunFor(0.5);
    EXPECT_FALSE(IsVisible("AdventureButton") || config->OpenGacha);
}

TEST_F(HubJourney, PlacesOpenWithTheTeamsLevel)
{
    Arrive();
    const auto locks = [] {
        // Only the container looks at the switch here, so no tutorial begins.
        Setup::FTEEnabled = true;
        // Runs the container's setup again while the switch is on, which makes it work out the
        // locks for the present level.
        Hub()->Init(false);
        Setup::FTEEnabled = false;
        RunFor(0.1);
    };
    // With the switch off nothing is locked, whatever the team's level.
    EXPECT_FALSE(IsVisible("LockGroup"));
    locks();
    Snapshot("locked");
    EXPECT_EQ(TextOf("ForgeButton/LockGroup"), "Lv 3");
    EXPECT_FALSE(IsTappable("ArenaButton/Enter") || IsVisible("SeasonBanner"));
    Tap("ArenaButton/LockGroup");
    RunFor(0.5);
    Snapshot("arena_locked");
    EXPECT_EQ(TextOf(std::string(CM::PVP_LOCKED_POPUP_TEMPLATE) + "/Frame/Ribbon/Title"), "Opens at level 2");

    // Level 3 is exactly what the forge asks for and one more than the arena needs, so reaching
    // the level must be enough. The event stays locked.
    ChangePlayer([](sandbox::Player& me) { me.Stat().Edit("level") = 3; });
    Reenter();
    locks();
    EXPECT_TRUE(IsTappable("ArenaButton/Enter") && IsTappable("ForgeButton/Enter"));
    EXPECT_TRUE(IsTappable("EventButton/LockGroup"));
}

TEST_F(HubJourney, TheTreeIsPickedAndBearsAgain)
{
    Arrive();
    const int before = Emeralds();
    EXPECT_EQ(EmeraldsOnTheTree(), 18);

    // Fails one request: the second pick goes through without the plan being cleared.
    Server().Plan().Fail("/products/buy", 403);
    Tap("Collect");
    RunFor(1);
    WindowsManager::Instance()->CloseAllWindows(UILayer::CRITICAL);
    ClearPopups();
    // A refused pick must leave the tree full, so that it can be picked again.
    EXPECT_EQ(EmeraldsOnTheTree(), 18);

    Tap("Collect");
    // The timer takes the button's place once the pick is accepted.
    Wait("TreeTimer");
    RunFor(0.5);
    Snapshot("harvest");
    WaitUntilTappable("TreeTimer");
    RunFor(2);
    Snapshot("picked");
    // The balance grows by 5 although 18 emeralds hung on the tree.
    EXPECT_EQ(Emeralds(), before + 5);
    EXPECT_EQ(EmeraldsOnTheTree(), 0);

    // Moves the server's clock on by 24 * 3600 = 86400 seconds, after which the tree is due to
    // bear again.
    Server().SetNow(Server().Now() + 24 * 3600);
    // The change is empty: it alters nothing on the player and is made so that the client learns
    // of the new time.
    ChangePlayer([](sandbox::Player&) {});
    Wait("Collect", 5);
    RunFor(0.1);
    EXPECT_EQ(EmeraldsOnTheTree(), 18);
}

TEST_F(HubJourney, ASubscriberClaimsARicherHarvest)
{
    Arrive();
    BecomeASubscriber();
    EXPECT_EQ(TextOf("TapToCollect"), Localize("ID_BUTTON_TAPTOCOLLECT_PAID"));
    EXPECT_EQ(EmeraldsOnTheTree(), 35);

    // Read after the subscription is set up, so the 30 checked below come from the claim alone.
    const int before = Emeralds();
    Tap("Collect");
    // Tapping the timer straight after the pick must not open the store, as checked at the end.
    Tap("TreeTimer");
    RunFor(2);
    EXPECT_EQ(Emeralds(), before + 30);
    EXPECT_EQ(WindowsManager::Instance()->IsWindowOpen(CM::STORE_SCREEN_TEMPLATE), false);
}

TEST_F(HubJourney, APickWhoseAnswerIsLostSaysThatItsEmeraldsMayHaveCome)
{
    constexpr auto Message = "GenericPopupDialogue/Frame/Body/Note/Message";
    Arrive();
    // The free pick, then a subscriber's: the server carries out each, and its answer goes astray.
    Server().Plan().LoseAnswer("/products/buy", sandbox::Faults::Always);
    Tap("Collect");
    // The limit is generous because a lost answer shows only when the client has given up waiting
    // for it.
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue"); }, 250));
    RunFor(0.5);
    Snapshot("tree_pick_answer_lost");
    EXPECT_EQ(TextOf(Message), Localize(SimpleTreeController::PickUnconfirmedMessage));
    // It had the last word: the game signs in again, from the title.
    Server().Plan().Clear();
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    WaitForMode(GameModeType::TitleScreenMode);
    WaitForMode(GameModeType::MainMode);
    ClearPopups();

    BecomeASubscriber();
    ASSERT_EQ(TextOf("TapToCollect"), Localize("ID_BUTTON_TAPTOCOLLECT_PAID"));
    // A subscriber's pick goes to a path of its own, so it needs its own fault. That is planted
    // after the purchase, which has to succeed first.
    Server().Plan().LoseAnswer("/products/subscription/claim", sandbox::Faults::Always);
    Tap("Collect");
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue"); }, 250));
    EXPECT_EQ(TextOf(Message), Localize(SimpleTreeController::PickUnconfirmedMessage));
}

TEST_F(HubJourney, AFrenchPlayerReadsOfAnUnconfirmedPickInFrench)
{
    Options.Language = "fr";
    Arrive();
    Server().Plan().LoseAnswer("/products/buy", sandbox::Faults::Always);
    Tap("Collect");
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue"); }, 250));
    // Looks for one French word instead of the whole message, so the rest can be reworded without
    // breaking the test.
    EXPECT_THAT(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), testing::HasSubstr("cueillette"));
}

TEST_F(HubJourney, ATreeWhoseProductsAreMissingIgnoresAClaim)
{
    // The constant now names a product that does not exist, so the tree finds nothing to claim.
    Server().Data().SetConstant("free_tree_subscription_product_id", "withdrawn");
    Arrive();
    // Called directly, so the claim is made whatever state the button is in.
    engine::FindComponent<SimpleTreeController>()->OnCollect();
    RunFor(0.1);
    EXPECT_TRUE(IsTappable("AdventureButton"));
    EXPECT_THAT(RequestsTo("/products/buy"), IsEmpty());
}

TEST_F(HubJourney, TheSpecialEventLinksToItsBoardAndOutstaysItsEndByADay)
{
    const double end = Server().Now() + 3 * 3600;
    // Cut to a whole number first, because std::to_string would write a double with six decimals.
    Server().Data().SetConstant("special_event_endtime", std::to_string(static_cast<int64_t>(end)));
    // The address holds characters that a shell or a template would read as its own. They must
    // reach the browser unchanged, with the user's id added at the end.
    Server().Data().SetConstant("url_special_event_leaderboard", "https://zanth.example/board?$(x);u=");
    Arrive();
    Snapshot("special_event");
    Tap("SpecialEvent");
    ASSERT_THAT(Calls("Browser.Open"), SizeIs(1));
    EXPECT_EQ(Calls("Browser.Open")[0].AsString(),
        "https://zanth.example/board?$(x);u=" + ClientManager::Instance()->User()->Id);

    // Takes an absolute server time. The empty change lets the client learn of it, and the run
    // gives the hub time to react.
    const auto passTo = [&](double time) {
        Server().SetNow(time);
        ChangePlayer([](sandbox::Player&) {});
        RunFor(1.5);
    };
    EXPECT_TRUE(IsVisible("Countdown"));
    // One second past the end the countdown is gone but the link stays.
    passTo(end + 1);
    EXPECT_TRUE(IsVisible("SpecialEvent") && !IsVisible("Countdown"));
    // A day and a second past the end the link goes too.
    passTo(end + 24 * 3600 + 1);
    EXPECT_FALSE(IsVisible("SpecialEvent"));
}

TEST_F(HubJourney, WithoutTheirConstantsLinksAndTheChatFallBack)
{
    Server().Data().SetConstant("chat_enable", "0");
    Arrive();
    EXPECT_FALSE(IsVisible("SpecialEvent"));
    // No address is set for the board here, so the call must open nothing.
    Hub()->OpenContestLeaderboard();
    EXPECT_THAT(Calls("Browser.Open"), IsEmpty());
    Tap("MoreGamesButton");
    ASSERT_THAT(Calls("Browser.Open"), SizeIs(1));
    // The games link has a built-in address to fall back on, unlike the board.
    EXPECT_EQ(Calls("Browser.Open")[0].AsString(), "https://store.zanth.example/android/games");

    Tap("FizzChatButton");
    Wait(AlertTitle);
    EXPECT_EQ(TextOf(AlertTitle), Localize("ID_CHAT_DISABLE_TITLE"));
    // The notice takes the place of the chat, and the player stays in the hub.
    EXPECT_EQ(Mode(), GameModeType::MainMode);
}

TEST_F(HubJourney, TheVillageBellTollsOnArrivalAndAGustFollowsIt)
{
    Arrive();
    const Ref<SceneObject> evening = SceneObject::Find("Evening");
    ASSERT_TRUE(evening);
    const Ref<AudioEmitter> sounds = evening->GetComponent<AudioEmitter>();
    ASSERT_TRUE(sounds);
    const auto& nodes = evening->GetComponent<AudioJukeboxSequenced>()->m_AudioJukeboxSequenceNodes;
    // The sequence must be exactly the bell and then the gust, as the checks below tell them apart
    // by position.
    ASSERT_EQ(nodes.Count(), 2);
    const Ref<AudioEvent> bell = nodes[0].m_AudioEvent;
    const Ref<AudioEvent> gust = nodes[1].m_AudioEvent;
    ASSERT_TRUE(bell && gust);
    EXPECT_TRUE(sounds->GetIsPlaying(bell));
    EXPECT_FALSE(sounds->GetIsPlaying(gust));
    // After three seconds the bell must have given way to the gust, and after three more the
    // emitter must be silent.
    RunFor(3);
    EXPECT_FALSE(sounds->GetIsPlaying(bell));
    EXPECT_TRUE(sounds->GetIsPlaying(gust));
    RunFor(3);
    // Without an argument this asks about any sound of the emitter, so it also shows that the
    // sequence has not begun again.
    EXPECT_FALSE(sounds->GetIsPlaying());
}

/// On the smallest window and the common ones.
class HubOnScreen : public HubJourney, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// The signs whose words reach under their medallion or under the badge at their corner.
    static List<std::string> SignsWithWordsUnderAPicture()
    {
        List<std::string> covered;
        // Looks at the village's direct children. Those without a sign, or with a hidden one, are
        // passed over.
        for (const Ref<SceneObject>& place : Find("Village")->Children()) {
            const Ref<SceneObject> sign = place->FindDescendant("Sign");
            if (!sign || !sign->IsActiveInHierarchy())
                continue;
            // A sign on show must have a child "Name" with a text, because both are used without a
            // check.
            const auto& words = *sign->FindChild("Name")->GetComponent<engine::Text>();
            for (const char* picture : {"Disc", "News"}) {
                const Ref<SceneObject> over = place->FindDescendant(picture);
                if (!over || !over->IsActiveInHierarchy())
                    continue;
                const engine::Rect drawn = engine::DrawnRectOf(over);
                // Goes line by line, since one box around the whole text would also cover the
                // empty space beside a short line.
                for (const engine::Rect& line : engine::ScreenLinesOf(words)) {
                    // An overlap must be more than one pixel both ways to count: 12 by 0.8 is let
                    // through as rounding, 12 by 3 is reported.
                    if (const engine::Rect shared = line.Intersection(drawn); shared.width > 1 && shared.height > 1) {
                        covered.Add(fmt::format("\"{}\" at {:.0f} {:.0f} {:.0f} {:.0f} under its {} at {:.0f} {:.0f} "
                                                "{:.0f} {:.0f}",
                            words.PlainText(), line.x, line.y, line.width, line.height, picture, drawn.x, drawn.y,
                            drawn.width, drawn.height));
                        // One covered line is enough, so a sign gives at most one report for each
                        // picture.
                        break;
                    }
                }
            }
        }
        return covered;
    }

    /// Every word of the village reads, clear of the others and of the pictures, inside its plate.
    static void ExpectTheVillageReads(std::string_view what)
    {
        // The checks stay within the village, except the one on plates, which goes by the plates'
        // names. The word passed in tells which state failed.
        const Ref<SceneObject> village = Find("Village");
        EXPECT_THAT(TextsTooSmallToRead(village), IsEmpty()) << what;
        EXPECT_THAT(TextsThatRunIntoEachOther(village), IsEmpty()) << what;
        EXPECT_THAT(TextsOutsideTheirPlates({"Sign", "SeasonBanner", "Tag"}), IsEmpty()) << what;
        EXPECT_THAT(SignsWithWordsUnderAPicture(), IsEmpty()) << what;
    }
};

TEST_P(HubOnScreen, EverySignHoldsItsWordsClearOfItsMedallionAndItsBadge)
{
    Options.Size = GetParam();
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    Arrive();
    // A badge on every sign that has one, with a count of two figures.
    using QEL::Events::NotificationType;
    for (const NotificationType type : {NotificationType::ARENA, NotificationType::STORE,
             NotificationType::GEM_CRAFTING, NotificationType::PRISM_SHOP}) {
        // The ids differ, from news_1 to news_12, so that the notifications add up to 12 instead
        // of replacing one another.
        for (int news = 1; news <= 12; ++news)
            NotificationsManager::Instance()->StoreNewNotification(type, fmt::format("news_{}", news), true);
    }
    RunFor(0.5);
    Snapshot("hub_signs_" + size);
    ExpectTheVillageReads("open");

    // Lays the village out a second time with its locks, then turns the switch off again so that
    // nothing else sees it.
    Setup::FTEEnabled = true;
    Hub()->Init(false);
    Setup::FTEEnabled = false;
    RunFor(0.5);
    Snapshot("hub_signs_locked_" + size);
    // Without a lock on show the second check would merely repeat the first, so the test stops
    // here.
    ASSERT_TRUE(IsVisible("ForgeButton/LockGroup"));
    ExpectTheVillageReads("locked");
}

TEST_P(HubOnScreen, NoButtonOfAPopupLiesOnTheTopBarsButtons)
{
    Options.Size = GetParam();
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    StartInHub();
    const Ref<SceneObject> topBar = Find("GlobalTopBar_v2");
    const auto expectClear = [&](std::string_view window) {
        Wait(window);
        // Lets the opening motion finish, so that the buttons are measured where they come to
        // rest.
        RunFor(0.5);
        Snapshot(fmt::format("hub_popup_{}_{}", window, size));
        EXPECT_THAT(ButtonsOverButtons(Find("PopupLayer"), topBar), IsEmpty()) << window;
        // Clears the way for the next tap and keeps this window out of the next measurement.
        ClearPopups();
    };
    Tap("MailButton");
    expectClear("10_Mailbox");
    Tap("OptionsButton");
    expectClear("18.1_Options");
}

// Every framed popup, as its file lays it out, over the hub's top bar: the bar's counters and their "+" stay in reach
// under any popup that a screen with the bar may open, at every size.
TEST_P(HubOnScreen, EveryPopupKeepsItsButtonsOffTheTopBarsButtons)
{
    Options.Size = GetParam();
    Arrive();
    const Ref<SceneObject> topBar = Find("GlobalTopBar_v2");
    List<std::string> popups;
    for (const char* folder : {"ui_bundle/ui/", "ui/store/", "ui/social/", "ui/rewards/"}) {
        for (const engine::ContentFile* file : engine::ContentIndex::Files(folder, ".yaml")) {
            // Picks the files built directly on the popup kit. A file without a "use" counts as an
            // empty text and is passed over, as is one marked partial.
            if (file->Yaml()["use"].TextOr("") != "ui/kit/popup" || file->Yaml()["partial"].BoolOr(false))
                continue;
            std::string path = file->Path();
            // Turns a file's path into the name a window is opened by:
            // "bundles/ui_bundle/ui/a/b.yaml" would become "ui/a/b". Paths outside that bundle
            // lose just the ending.
            if (path.starts_with("bundles/ui_bundle/"))
                path = path.substr(std::string_view("bundles/ui_bundle/").size());
            popups.Add(path.substr(0, path.size() - std::string_view(".yaml").size()));
        }
    }
    // Guards against a search that finds too little, as after a renamed folder, when the loop
    // below would pass with hardly anything checked.
    ASSERT_GT(popups.Count(), 60);
    for (const std::string& popup : popups) {
        // A popup that does not open ends the test, while overlapping buttons are noted and the
        // loop goes on to the next popup.
        ASSERT_TRUE(WindowsManager::Instance()->OpenWindow(popup, UILayer::POPUP)) << popup;
        RunFor(0.6);
        EXPECT_THAT(ButtonsOverButtons(Find("PopupLayer"), topBar), IsEmpty()) << popup;
        ClearPopups();
    }
}

// Names each run after its size, such as "1280x720". Test names may hold only letters, digits and
// underscores, which the "x" respects.
INSTANTIATE_TEST_SUITE_P(Sizes, HubOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
