/*
 * Plays the store from the hub to the finished or failed purchase and compares the screen, the
 * player's balances and belongings, and the requests to the server. The usual path is Enter, which
 * starts the game with a given purse on a given tab, then Buy, which stops right after the tap,
 * and then the test's own wait for thanks or a popup. Failures are planned on the server or in the
 * device's billing before the tap. A purchase with real money also leaves a receipt on the device,
 * which survives Restart and goes once the server has settled it, so several tests follow it
 * through the next login.
 */
#include "base/clock.h"
#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/progress/event_data.h"
#include "client/kept_results.h"
#include "engine/particles/particle_system.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "platform/base64.h"
#include "platform/services/billing.h"
#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"
#include "progression/billing/in_app_purchase_manager.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "sandbox/call.h"
#include "sandbox/energy.h"
#include "sandbox/faults.h"
#include "tests/support/drawing_test.h"
#include "tests/support/store_journey.h"
#include "tests/support/text_sizes.h"
#include "ui/screens/hub/store/cells/event_store_widget_controller.h"
#include "ui/screens/hub/store/cells/store_widget_controller.h"
#include "ui/screens/hub/store/store_controller.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using QEL::Client::KeptResults;
using testing::HasSubstr;

// Names of scene objects. They serve as they stand in waits, and as the front of longer paths.
constexpr auto Confirmation = "9.5.3.3_PurchaseConfirmed";
constexpr auto Shortfall = "9.5.3_Upsell";
constexpr auto ItemPopup = "9.5.2.2_ItemInfo";
constexpr auto BuyPath = "/products/buy";

class Store : public StoreJourney {
public:
    static int Owned(std::string_view item) { return InventoryManager::Instance()->GetQuantity(item); }
    static Ptr<PrismShop> Stock() { return ProductsManager::Instance()->PrismShop(); }

    void Enter(std::string_view tab, int essence, int emeralds, int prisms = 0)
    {
        // This starts the game, so tests that choose a language, a screen size or the prism shop's
        // stock do so before calling Enter.
        StartInHub();
        SetPurse(essence, emeralds, prisms);
        Tap("StoreButton");
        Tap(tab);
    }

    static void Buy(std::string_view product, std::string_view button = "BuyButton")
    {
        // The tab that sells the product has to be open. Nothing here waits for the outcome, which
        // lets callers plan a slow, failed or refused purchase and look at it while it is under
        // way.
        BringUpProduct(product);
        Tap("Cell");
        WaitUntilTappable(button);
        RunFor(0.4);
        // A price has a digit in it, so a button whose price was never filled in is caught. A held
        // product reads "Purchased" and would fail here too.
        EXPECT_THAT(TextOf(button), testing::ContainsRegex("[0-9]"));
        Snapshot("checkout_" + std::string(product));
        Tap(button);
    }

    /// How colourful the buy button of the "Cell" is drawn: the mean spread between its pixels' strongest and
    /// weakest channels, from 0 for grey to 255.
    static double ColourOfBuyButton()
    {
        RunFor(0.3);
        DrawingTest::ExcuseDriverLeaks();
        const platform::Bitmap shot = engine::Display::Screenshot();
        const engine::Rect button
            = engine::ScreenRectOf(Get<StoreWidgetController>("Cell")->ButtonController->Object());
        // With a picture 600 rows high and a button from y 100 to 140 on the screen, the loop
        // below reads rows 460 to 499.
        double spread = 0;
        int count = 0;
        // The screen counts its rows from the bottom, the picture from the top.
        for (int y = shot.Height() - base::RoundToInt(button.Max().y); y < shot.Height() - base::RoundToInt(button.y);
            ++y) {
            for (int x = base::RoundToInt(button.x); x < base::RoundToInt(button.Max().x); ++x) {
                const platform::Pixel pixel = shot.At(x, y);
                // A pixel of 200, 150 and 50 adds 150; a grey one of 90, 90 and 90 adds nothing.
                spread += std::max({pixel.R, pixel.G, pixel.B}) - std::min({pixel.R, pixel.G, pixel.B});
                ++count;
            }
        }
        // A button without pixels gives 0 and no division by zero. Callers compare against a
        // quarter of a live button's value with a strict less-than, so a live value of 0 could not
        // let such a check pass.
        return count == 0 ? 0 : spread / count;
    }

    static void AcceptThanks()
    {
        // The path begins at the confirmation, so that no other popup's button of this name is
        // meant.
        Tap(std::string(Confirmation) + "/Frame/Body/Continue");
        WaitUntilGone(Confirmation);
    }

    void OpenEnergyPopup(int emeralds)
    {
        // Spends energy on the server first, as a refill needs something to restore.
        OnServer([](sandbox::Call& call) { sandbox::Energy::ForCampaign(call).Spend(5); });
        SetPurse(0, emeralds);
        Tap("Energy/Face/Plus");
    }

    /// Has the prism shop sell nothing but that.
    void StockOnly(std::string_view key)
    {
        // Doubled braces print as single ones. For gem_dust the row reads {id: prism_shop,
        // entries: [{k: gem_dust, v: 1, price: 100}]}, and the sums of the prism shop tests rest
        // on that price of 100.
        ChangeRow("pools", fmt::format("{{id: prism_shop, entries: [{{k: {}, v: 1, price: 100}}]}}", key));
    }
};

TEST_F(Store, EveryTabIsFilledAfterOneRequest)
{
    StartInHub();
    // Forgets the requests of the start, so that the count at the end belongs to the store.
    Requests.Clear();
    Tap("StoreButton");
    for (const char* tab : {"SpecialsButton", "EmeraldsButton", "EssenceButton", "PrismsButton", "RainbowButton"}) {
        Tap(tab);
        RunFor(0.5);
        Snapshot(std::string("store_") + tab);
        EXPECT_GE(engine::FindComponent<StoreController>()->CellCount(), 4) << tab;
        // One side is made a string so that the words are compared; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(IsVisible("RefreshButton"), tab == std::string("PrismsButton"));
    }
    // Five tabs were opened, and the one answer has to fill them all.
    EXPECT_EQ(RequestsTo("/store").Count(), 1);
}

/// On the screens of every shape, from the smallest to the widest.
class StoreOnScreen : public Store, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// The names on cards whose words reach past the room that their scroll leaves them.
    static List<std::string> NamesPastTheirRoom()
    {
        List<std::string> past;
        for (const engine::DrawnGraphic& drawn : engine::DrawnGraphics()) {
            // The cast gives null for a drawn graphic that is not text. The scroll then stays null
            // as well, and the check below passes over it.
            const auto* name = dynamic_cast<const engine::Text*>(drawn.Drawn.Get());
            const Ref<SceneObject> scroll = name ? name->Object()->Parent() : nullptr;
            if (!scroll || scroll->Name() != "NameScroll" || drawn.Open.IsEmpty())
                continue;
            const engine::Rect room = engine::ScreenRectOf(name->Object());
            for (const engine::Rect& line : engine::ScreenLinesOf(*name)) {
                // Half a pixel of tolerance on each side absorbs rounding: in a room that ends at
                // 200, a line ending at 200.5 passes and one ending at 200.6 is reported.
                if (line.x < room.x - 0.5f || line.Max().x > room.Max().x + 0.5f || line.y < room.y - 0.5f
                    || line.Max().y > room.Max().y + 0.5f) {
                    past.Add(
                        fmt::format("\"{}\" at {:.0f} {:.0f} {:.0f} {:.0f}, its room at {:.0f} {:.0f} {:.0f} {:.0f}",
                            name->PlainText(), line.x, line.y, line.width, line.height, room.x, room.y, room.width,
                            room.height));
                    // One line too long is enough to report the name, so a name of several lines
                    // is listed once.
                    break;
                }
            }
        }
        return past;
    }

    /// Opens each tab of the open store in turn, takes its picture, and has `look` at it.
    static void OnEveryTab(std::string_view shots, const std::function<void(const char* tab)>& look)
    {
        for (const char* tab : {"SpecialsButton", "EmeraldsButton", "EssenceButton", "PrismsButton", "RainbowButton"}) {
            Tap(tab);
            RunFor(0.5);
            // The picture is taken before the look, so a failed expectation has its picture beside
            // it.
            Snapshot(fmt::format("{}_{}", shots, tab));
            look(tab);
        }
    }
};

TEST_P(StoreOnScreen, EveryWordOfEveryTabAndOfThePrismShopsPopupsReads)
{
    // Size and stock are settled before the game starts. The single known item of the prism shop
    // is what the popup at the end shows.
    Options.Size = GetParam();
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    StockOnly("gem_dust");
    StartInHub();
    Tap("StoreButton");
    OnEveryTab("store_" + size, [](const char* tab) {
        EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << tab;
        EXPECT_THAT(TextsThatRunIntoEachOther(Find("Shelf")), testing::IsEmpty()) << tab;
        EXPECT_THAT(TextsOutsideTheirPlates({"NameScroll", "MessageObject", "AmountObject", "PromoTextObject"}),
            testing::IsEmpty())
            << tab;
        EXPECT_THAT(NamesPastTheirRoom(), testing::IsEmpty()) << tab;
    });
    // The round of the tabs ended on the rainbow tab, so the prism shop has to be opened again.
    Tap("PrismsButton");
    BringUp(0);
    Tap("Cell");
    RunFor(0.5);
    Snapshot("prism_item_" + size);
    EXPECT_THAT(TextsTooSmallToRead(), testing::IsEmpty()) << "the prism shop's item";
}

TEST_P(StoreOnScreen, InFrenchEveryCountdownAndPriceKeepsItsWordsWhole)
{
    // French writes the minutes as "min", the longest of the store's countdowns.
    Options.Size = GetParam();
    // The language too is chosen before the start.
    Options.Language = "fr";
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    StartInHub();
    Tap("StoreButton");
    OnEveryTab("store_fr_" + size, [](const char* tab) {
        EXPECT_THAT(TextsThatBreakAWord(Find("Shelf")), testing::IsEmpty()) << tab;
        EXPECT_THAT(TextsThatRunIntoEachOther(Find("Shelf")), testing::IsEmpty()) << tab;
        EXPECT_THAT(
            TextsOutsideTheirPlates({"Timer", "CooldownTimer", "MessageObject", "PromoTextObject"}), testing::IsEmpty())
            << tab;
    });
}

// Each size becomes a test of its own, named like 800x600. GoogleTest takes no spaces or
// punctuation in such names, hence the plain x.
INSTANTIATE_TEST_SUITE_P(Sizes, StoreOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(Store, SellsForEmeraldsEssenceAndPrisms)
{
    // The purse is meant to run out. The 135 emeralds are exactly the sale price, and by the end
    // the 4000 essence bought with them and the 40 prisms are spent as well.
    Enter("EssenceButton", 0, 135, 40);
    BringUpProduct("essence_shelf_sale");
    EXPECT_THAT(TextOf("Price/OnSaleObject/OriginalText"), HasSubstr("180"));
    EXPECT_THAT(TextOf("Price/OnSaleObject/SaleText"), HasSubstr("135"));
    Buy("essence_shelf_sale");
    Wait(Confirmation);
    RunFor(0.5);
    // As the thanks open, confetti flies up from behind the seal.
    const Ref<SceneObject> thrown = Find(std::string(Confirmation) + "/Frame/Body/Seal/Confetti");
    const Ref<engine::ParticleSystem> confetti = thrown->GetComponentInChildren<engine::ParticleSystem>();
    // Asserted and not merely expected, because the next line reads through the pointer.
    ASSERT_TRUE(confetti) << "the confirmation threw no confetti";
    EXPECT_GT(confetti->ParticleCount(), 20);
    Snapshot("purchase_confirmed");
    AcceptThanks();
    // The item's popup must have closed by itself behind the thanks.
    EXPECT_FALSE(IsVisible(ItemPopup));
    EXPECT_EQ(Stat()->SoftCurrency, 4000);

    Tap("SpecialsButton");
    Buy("pearl_pack");
    AcceptThanks();
    EXPECT_EQ(Owned("evo_pearl_moss"), 2);

    Tap("RainbowButton");
    Buy("event_potions");
    AcceptThanks();
    EXPECT_EQ(Owned("rainbow_health_potion"), 5);
    // Gives the prism count in the footer time to reach its new value.
    RunFor(1.5);
    EXPECT_EQ(TextOf("Footer/Prisms/Amount"), "0");
    EXPECT_EQ(Stat()->SoftCurrency + Stat()->TotalPremiumCurrency(), 0);

    Buy("event_pearl");
    Wait("GenericPopupDialogue");
    // Four purchases were tried and three requests went out: with an empty purse the client stops
    // the last one without asking the server.
    EXPECT_EQ(RequestsTo(BuyPath).Count(), 3);
    ExpectEveryoneAgrees();
}

TEST_F(Store, TheEventsShopSellsACardAndAHeroInTheirOwnPopups)
{
    Enter("RainbowButton", 0, 0, 1050);
    // The card's popup names its button differently, hence the second argument.
    Buy("event_card", "SingleBuyButton");
    AcceptThanks();
    EXPECT_TRUE(CharacterManager::Instance()->FindOwnedAbilityById("tinman_stonecircle"));

    Buy("event_hero");
    AcceptThanks();
    EXPECT_TRUE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));
    ExpectEveryoneAgrees();
}

TEST_F(Store, SellsThroughTheDevicesStoreAndForAVideo)
{
    Enter("SpecialsButton", 0, 0);
    // After a purchase through the device's store, the billing used in tests shows a notice of its
    // own once the thanks are closed.
    const auto dismissNotice = [] { Tap("GenericPopupDialogue/Frame/CloseButton"); };
    Buy("glassblower_pack");
    AcceptThanks();
    dismissNotice();
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 400);
    EXPECT_TRUE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));

    Buy("tree_paid");
    AcceptThanks();
    dismissNotice();
    BringUpProduct("pearl_pack");
    const double live = ColourOfBuyButton();
    // Guards the comparisons below: if the measure saw no colour at all, a greyed button could not
    // be told from a live one.
    EXPECT_GT(live, 40) << "the measure sees no colour in a live button";
    BringUpProduct("tree_paid");
    EXPECT_EQ(TextOf("Cell/Face/CooldownTimer"), "29 days left");
    EXPECT_EQ(Get<StoreWidgetController>("Cell")->ButtonController->State(), ButtonState::DISABLED);
    EXPECT_LT(ColourOfBuyButton(), live / 4) << "a held subscription's price is drawn like a live one";
    // The cell's button is disabled, yet the cell still opens its popup, where the buy button
    // explains the state.
    Tap("Cell");
    EXPECT_EQ(TextOf("BuyButton"), "Purchased");
    EXPECT_FALSE(IsTappable("BuyButton"));
    Back();

    BringUpProduct("ad_emeralds");
    // A video has no checkout. The tap on the cell plays it, and the thanks follow.
    Tap("Cell");
    AcceptThanks();
    // 400 from the pack and 35 for the video.
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 435);
    BringUpProduct("ad_emeralds");
    Snapshot("store_resting");
    EXPECT_TRUE(IsVisible("Cell/Face/CooldownTimer"));
    EXPECT_LT(ColourOfBuyButton(), live / 4) << "a resting video's Watch is drawn like a live one";
    ExpectEveryoneAgrees();
}

TEST_F(Store, AVideoThatIsCoolingDownSaysWhenTheNextIsReadyAndPlaysNone)
{
    Enter("SpecialsButton", 0, 0);
    BringUpProduct("ad_emeralds");
    Tap("Cell");
    AcceptThanks();
    // The store's video comes from the offer wall or the mediation, as the game data says.
    const auto played = [] {
        return platform::StandIn::Calls("OfferWall.ShowContent").Count()
            + platform::StandIn::Calls("AdMediation.ShowRewardedVideo").Count();
    };
    // The first viewing has already left its marks, so both counts are noted here and must not
    // move, where expecting zero would be wrong.
    const int videos = played();
    const int polls = RequestsTo("/products/video-ad/ready").Count();

    BringUpProduct("ad_emeralds");
    Tap("Cell");
    // Long enough for the reward to be asked for twice.
    RunFor(12);
    EXPECT_EQ(played(), videos);
    EXPECT_EQ(RequestsTo("/products/video-ad/ready").Count(), polls);
    Wait("GenericPopupDialogue");
    Snapshot("store_video_resting");
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), "No video yet");
    // The cooldown is an hour, of which a few seconds have gone.
    EXPECT_THAT(
        TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), testing::ContainsRegex("ready in 59m:[0-9]{2}s"));
    // Closing the notice must clear the way for the purchase tried next.
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    WaitUntilGone("GenericPopupDialogue");

    // Nothing is left waiting for the video: the next product sells at once.
    BringUpProduct("pearl_pack");
    Tap("Cell");
    Wait("9.5.2.1_BundleInfo");
}

TEST_F(Store, AVideoWhoseRewardTheServerNeverConfirmsSaysSoWithinHalfAMinute)
{
    Enter("SpecialsButton", 0, 0);
    // The video plays, but the question whether its reward is ready gets an error in reply.
    Server().Plan().Refuse("/products/video-ad/ready=500");
    BringUpProduct("ad_emeralds");
    Tap("Cell");
    // Asserted, as everything below reads this popup.
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue"); }, 45));
    RunFor(0.5);
    Snapshot("store_video_unconfirmed");
    EXPECT_FALSE(IsVisible("CenterThrobber"));
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize("ID_ERROR_CANNOT_CONNECT"));
    // The client asks six times before it gives up.
    EXPECT_EQ(RequestsTo("/products/video-ad/ready").Count(), 6);
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    WaitUntilGone("GenericPopupDialogue");
    // Losing a video's reward is no fatal error, so the player stays where they are and is not
    // sent back to the title.
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::MainMode);
}

TEST_F(Store, WithoutBillingTheCellsStillExplainThemselves)
{
    Enter("SpecialsButton", 0, 0);
    // Bought while billing still works, because the last part needs a subscription that is held
    // when the store is closed.
    Buy("tree_paid");
    AcceptThanks();
    Tap("GenericPopupDialogue/Frame/CloseButton");

    // The device's store goes away after the catalogue came: the next billing key that the server sends finds it
    // closed, and the prices that the catalogue had stay.
    const int purchases = RequestsTo(BuyPath).Count();
    platform::Settings::Override("billing.available", false);
    InAppPurchaseManager::Initialize("another key");
    RunFor(0.5);
    ASSERT_FALSE(InAppPurchaseManager::Instance()->IsBillingAvailable());
    // Going to another tab and back has the cells drawn anew with billing gone.
    Tap("EssenceButton");
    Tap("SpecialsButton");
    RunFor(0.5);

    // A product of the device's store cannot be bought, says why, and looks it beside one that can.
    BringUpProduct("pearl_pack");
    const double live = ColourOfBuyButton();
    BringUpProduct("glassblower_pack");
    EXPECT_EQ(Get<StoreWidgetController>("Cell")->ButtonController->State(), ButtonState::DISABLED);
    EXPECT_LT(ColourOfBuyButton(), live / 4) << "the closed till's price is drawn like a live one";
    Tap("Cell");
    Wait("GenericPopupDialogue");
    RunFor(0.5);
    Snapshot("store_till_closed");
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), "The till is closed");
    // The notice takes the place of the checkout and does not open over it.
    EXPECT_FALSE(IsVisible("9.5.2.1_BundleInfo"));
    Tap("GenericPopupDialogue/Frame/CloseButton");
    WaitUntilGone("GenericPopupDialogue");

    // The subscription that the player holds shows what they have, not the closed till.
    BringUpProduct("tree_paid");
    EXPECT_EQ(Get<StoreWidgetController>("Cell")->ButtonController->State(), ButtonState::DISABLED);
    EXPECT_LT(ColourOfBuyButton(), live / 4) << "a held subscription's price is drawn like a live one";
    Tap("Cell");
    Wait("9.5.2.5_SubscriptionInfo");
    RunFor(0.5);
    Snapshot("store_subscription_held");
    Tap("TermsLink");
    EXPECT_THAT(platform::StandIn::Calls("Browser.Open"), testing::ElementsAre("https://zanth.example/terms"));
    // The popup of a held subscription opens although billing is closed, and so does its link to
    // the terms, without the notice about the till.
    EXPECT_FALSE(IsVisible("GenericPopupDialogue"));
    EXPECT_EQ(TextOf("BuyButton"), "Purchased");
    EXPECT_FALSE(IsTappable("BuyButton"));
    // Nothing since the subscription was bought has sent another purchase.
    EXPECT_EQ(RequestsTo(BuyPath).Count(), purchases);
}

TEST_F(Store, WithoutTheDevicesStoreTheVaultSaysThatNothingCanBeBoughtHere)
{
    constexpr auto Word = "9.2_Store/Frame/Body/Shelf/NoBillingContainer";
    // Set before the start, so here no catalogue of the device's store ever arrives. In the test
    // above it had arrived, and the prices stayed.
    platform::Settings::Override("billing.available", false);
    Enter("EmeraldsButton", 0, 0);
    RunFor(0.5);
    Snapshot("store_vault_without_billing");
    EXPECT_FALSE(IsVisible("ScrollView/Content/StoreWidget(Clone)"));
    EXPECT_EQ(TextOf(Word), Localize("ID_STORE_NO_BILLING"));
    Tap("EssenceButton");
    RunFor(0.3);
    // The message belongs to the tab that sells for real money; essence is sold for emeralds and
    // needs no billing.
    EXPECT_FALSE(IsVisible(Word));
}

TEST_F(Store, ASecondTapBuysNothingAndARefusalShowsNoSuccess)
{
    Enter("EssenceButton", 0, 100);
    // The delay keeps the first purchase under way long enough to find its button out of reach.
    Server().Plan().Stall(BuyPath, 2);
    Buy("essence_small");
    RunFor(1);
    EXPECT_FALSE(IsTappable("BuyButton"));
    AcceptThanks();
    EXPECT_EQ(RequestsTo(BuyPath).Count(), 1);

    // Raises the price on the server beyond what the purse holds. The purchase is then turned down
    // with a plain popup.
    ChangeRow("products", "{id: essence_small, price: 999}");
    Buy("essence_small");
    Wait("GenericPopupDialogue");
    WaitUntilGone(ItemPopup);
    EXPECT_FALSE(IsVisible(Confirmation));
    // Still the 1000 of the first purchase.
    EXPECT_EQ(Stat()->SoftCurrency, 1000);
    ExpectEveryoneAgrees();
}

TEST_F(Store, TheStandInsNoticeWaitsUntilASlowPurchaseIsAnswered)
{
    Enter("SpecialsButton", 0, 0);
    // The notice is due as soon as the device's store has sold the pack, so a slow answer from the
    // server is what could make the two overlap.
    Server().Plan().Stall(BuyPath, 35);
    Buy("glassblower_pack");
    RunFor(5);
    Snapshot("store_slow_purchase");
    EXPECT_TRUE(IsVisible("CenterThrobber/Spinner"));
    EXPECT_FALSE(IsVisible("GenericPopupDialogue")) << "the lantern stands over the notice's words";
    // Together with the 5 seconds above this makes 36, just past the stall of 35.
    RunFor(31);
    EXPECT_FALSE(IsVisible("CenterThrobber/Spinner"));
    // The thanks come first and the notice after them.
    AcceptThanks();
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize("ID_BILLING_TEST_MESSAGE"));
    Tap("GenericPopupDialogue/Frame/CloseButton");
    WaitUntilGone("GenericPopupDialogue");
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 400);
}

TEST_F(Store, APurchaseThatNothingAnswersGivesUpAsOverHttpsAndKeepsItsReceipt)
{
    Enter("SpecialsButton", 0, 0);
    // A stall of 1000 seconds outlasts all the attempts together, so none of them gets an answer.
    Server().Plan().Stall(BuyPath, 1000, sandbox::Faults::Always);
    Buy("glassblower_pack");
    RunUntil([this] { return !RequestsTo(BuyPath).IsEmpty(); });
    EXPECT_EQ(RequestsTo(BuyPath)[0].Method, "") << "it did not go over the socket";

    // Three attempts wait 30, 48 and 105.6 seconds, with pauses of 5 and 10 between them.
    RunFor(190);
    EXPECT_TRUE(IsVisible("CenterThrobber"));
    // 30 + 5 + 48 + 10 + 105.6 makes 198.6 seconds: at 190 the client still waits, and at 200 it
    // has given up.
    RunFor(10);
    EXPECT_FALSE(IsVisible("CenterThrobber"));
    EXPECT_EQ(RequestsTo(BuyPath).Count(), 3);
    RunFor(0.5);
    Snapshot("store_purchase_unanswered");
    // The store has charged the player by now, so the alert says what becomes of the purchase, not to buy it again.
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize(KeptResults::KeptPurchaseMessage));
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(1));
    EXPECT_FALSE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));

    // The alert leads back to the title, and the login after it sends the kept receipt again: nothing was lost.
    Server().Plan().Clear();
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    // The game was in MainMode all along, so the title screen has to be seen before the wait for
    // MainMode says anything.
    ASSERT_TRUE(RunUntil([] { return GameModeManager::Instance()->CurrentModeType == GameModeType::TitleScreenMode; }));
    WaitForMode(GameModeType::MainMode);
    ASSERT_TRUE(RunUntil([] { return ProductsManager::GetLocalPurchases().Purchases.IsEmpty(); }));
    // The three attempts that failed and the one sent after the login. No Restart came between, so
    // the count runs on.
    EXPECT_EQ(RequestsTo(BuyPath).Count(), 4);
    EXPECT_TRUE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));
}

TEST_F(Store, AReceiptSentAgainAtLoginThatNothingAnswersLeavesPlayAlone)
{
    StartInHub();
    const std::string receipt
        = platform::ToBase64(R"({"purchaseInfo": {"orderId": "kept", "productId": "glassblower_pack"}})");
    // Puts a receipt on the device by hand, as an earlier session that never got its answer would
    // have left it.
    ProductsManager::StoreLocalPurchase("glassblower_pack", receipt);
    // Planned before the restart, so that the sending at login already meets the stall.
    Server().Plan().Stall(BuyPath, 1000, sandbox::Faults::Always);
    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
    Tap("StoreButton");

    // Its three attempts are over after some 200 seconds, and it goes again 10 seconds later, by the pace of its
    // path. The player hears nothing of them, and plays on.
    bool waited = false;
    // Looks every second and remembers a single hit, because a wait that came and went would be
    // missed by one look at the end.
    for (int second = 0; second < 240; ++second) {
        RunFor(1);
        waited = waited || ClientManager::Instance()->Client()->GetActiveRequestCount() > 0;
    }
    // Counted from the first sending, the three attempts end at 198.6 seconds and the fourth
    // follows near 209. Its own wait of 30 and the pause of 5 put a fifth near 244, past the 240
    // watched here.
    EXPECT_EQ(RequestsTo(BuyPath).Count(), 4);
    EXPECT_FALSE(waited) << "the player was kept waiting for it";
    EXPECT_FALSE(IsVisible("GenericPopupDialogue"));
    EXPECT_EQ(GameModeManager::Instance()->CurrentModeType, GameModeType::MainMode);
    EXPECT_TRUE(IsTappable("SpecialsButton"));
    // Failing again and again does not drop the receipt.
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(1));

    // The next login sends it again, and it arrives.
    Server().Plan().Clear();
    Restart();
    SignIn();
    ASSERT_TRUE(RunUntil([] { return ProductsManager::GetLocalPurchases().Purchases.IsEmpty(); }));
    EXPECT_TRUE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));
}

TEST_F(Store, APurchaseThatMayStillComeAboutIsNeverToldToTryAgain)
{
    struct Case {
        const char* Product;
        // The answer planned for the purchase, as YAML. Null plans none and leaves the device's
        // store as the case before left it, with its charge still held.
        const char* Failure;
        const char* Title;
        std::string Message;
    };
    // The order matters. Each case without a failure buys again what the case before it left
    // unsettled: once after a receipt that stays pending, once after a refusal whose refund is
    // still to come.
    const Case cases[] = {
        // A paid purchase whose receipt stays pending will arrive at a later login, and the device's store sells
        // no other of the product until then.
        {"glassblower_pack", "{statusCode: 500, message: ID_ERROR_SERVER_UNAVAIL}", "ID_ERROR_NOT_CONFIRMED_TITLE",
            KeptResults::KeptPurchaseMessage},
        {"glassblower_pack", nullptr, "ID_9_5_3_3_PURCHASE_UNSETTLED_TITLE", "ID_ERROR_STORE_ALREADY_OWNED"},
        {"glassblower_pack", "{statusCode: 500, silent: true}", "ID_9_5_3_3_PURCHASE_UNSETTLED_TITLE",
            KeptResults::KeptPurchaseMessage},
        {"glassblower_pack", "{statusCode: 422, silent: true}", "ID_9_5_3_3_PURCHASE_UNSETTLED_TITLE",
            KeptResults::KeptPurchaseMessage},
        {"glassblower_pack", "{statusCode: 460, message: ID_ERROR_SERVER_UNAVAIL}", "ID_ERROR_NOT_CONFIRMED_TITLE",
            KeptResults::KeptPurchaseMessage},
        // One with emeralds may have been carried out by a server that then failed.
        {"essence_small", "{statusCode: 500, message: ID_ERROR_SERVER_UNAVAIL}", "ID_GLOBAL_ERROR",
            "ID_ERROR_PURCHASE_UNCONFIRMED"},
        {"essence_small", "{statusCode: 503, silent: true}", "ID_9_5_3_3_PURCHASE_UNSETTLED_TITLE",
            "ID_ERROR_PURCHASE_UNCONFIRMED"},
        // A refusal is what it says. Of a paid one the device's store still holds the charge, and sells no other
        // until it has given the money back, at a time that the player is told.
        {"glassblower_pack", "{statusCode: 403, message: ID_ERROR_BAD_RECEIPT}", "ID_9_5_3_3_PURCHASE_ERROR_TITLE",
            "ID_ERROR_PURCHASE_REFUSED"},
        {"glassblower_pack", nullptr, "ID_9_5_3_3_PURCHASE_ERROR_TITLE", "ID_ERROR_STORE_REFUND_PENDING"},
        {"essence_small", "{statusCode: 403, silent: true}", "ID_9_5_3_3_PURCHASE_ERROR_TITLE",
            "ID_9_5_3_3_PURCHASE_ERROR_BODY"},
    };
    // Emeralds enough for all the essence cases, so that none ends in the popup for a shortfall.
    Enter("SpecialsButton", 0, 1000);
    // The receipts kept by the cases before keep failing as they go again, so that the store still holds their
    // charges.
    List<std::string> kept;
    // Kept so that it can still be called for each request, and put back afterwards: the new one
    // refers to locals of this test and must not outlive them.
    const auto hearer = Server().OnRequest;
    Server().OnRequest = [this, hearer, &kept](const sandbox::Request& request) {
        if (hearer)
            hearer(request);
        // Tells a kept receipt going again from the purchase of the current case. The first is
        // failed here, and the second gets the answer that its case planned.
        const auto isKept = [&](const std::string& receipt) { return request.Body["receipt"] == receipt; };
        if (request.Path == BuyPath && kept.Any(isKept))
            Server().Plan().Fail(BuyPath, 500);
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(fmt::format("{} {}", check.Product, check.Failure ? check.Failure : "again"));
        Tap(check.Product == std::string("essence_small") ? "EssenceButton" : "SpecialsButton");
        // A new answer needs a new order, which the device's store refuses while it holds the
        // earlier one.
        if (check.Failure) {
            // As if the kept purchase had arrived at a start in between.
            platform::Billing::ConsumeProduct(
                ProductsManager::Instance()->GetProductById(check.Product)->ProductBundleId);
            Server().Plan().FailWith(BuyPath, base::Json::ParseYaml(check.Failure, "test"));
        }
        Buy(check.Product);
        Wait("GenericPopupDialogue");
        RunFor(0.5);
        Snapshot(fmt::format("store_{}_{}", check.Message, check.Title));
        EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), Localize(check.Title));
        // Some words tell when the item sells again.
        const std::string words = Localize(check.Message);
        // A message with "{0}" is compared up to that mark, since a time stands there on the
        // screen. Without a mark find returns npos and substr gives the whole text. No brace may
        // be left over, which shows that the time was filled in.
        EXPECT_THAT(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"),
            testing::AllOf(
                testing::StartsWith(words.substr(0, words.find("{0}"))), testing::Not(testing::HasSubstr("{"))));
        Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
        // One word is enough: nothing lies under it.
        WaitUntilGone("GenericPopupDialogue");
        WaitUntilGone(ItemPopup);
        // Taken anew after each case, so a receipt that this case left behind counts as kept from
        // the next one on.
        kept
            = ProductsManager::GetLocalPurchases().Purchases.Map([](const auto& purchase) { return purchase.Receipt; });
    }
    Server().OnRequest = hearer;
    // Those of the two 500s, the 422 and the 460. The 403 settles its purchase, the cases without
    // a failure bring no new receipt, and purchases with emeralds have none.
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(4));
}

TEST_F(Store, AFrenchPlayerIsToldOfAKeptPurchaseInFrench)
{
    Options.Language = "fr";
    Options.Size = {1024, 768};
    Enter("SpecialsButton", 0, 0);
    Server().Plan().FailWith(BuyPath, base::Json::ParseYaml("{statusCode: 460, silent: true}", "test"));
    Buy("glassblower_pack");
    Wait("GenericPopupDialogue");
    RunFor(0.5);
    Snapshot("store_purchase_kept_french");
    // Written out in French, so that a fallback to another language would show.
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), "Pas encore confirmé");
    EXPECT_THAT(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), testing::HasSubstr("rien n'est perdu"));
}

TEST_F(Store, APaidPurchaseWhoseAnswersAreLostButWhoseGrantShowsSaysItHasArrivedAndSellsAgain)
{
    constexpr auto Emeralds = "GlobalTopBar_v2/Strip/StatsGroup/Emeralds/Face/Amount";
    Enter("EmeraldsButton", 0, 0);
    // The server carries the purchase out, and the client never learns of it from the answer.
    Server().Plan().LoseAnswer(BuyPath, sandbox::Faults::Always);
    Buy("emeralds_small");
    // The server grants it each time, and the answer of another request brings the new balance.
    ASSERT_TRUE(RunUntil([] { return TextOf(Emeralds) == "80"; }, 60));
    ASSERT_TRUE(RunUntil(
        [] {
            // The notice of the test billing uses a popup of the same name, so the title decides
            // which of the two has come.
            return IsVisible("GenericPopupDialogue")
                && TextOf("GenericPopupDialogue/Frame/Ribbon/Title") != Localize("ID_BILLING_TEST_TITLE");
        },
        QEL::Client::Client::LongestWaitSeconds() + 30));
    RunFor(0.5);
    Snapshot("store_paid_purchase_arrived");
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), Localize("ID_PURCHASE_ARRIVED_TITLE"));
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize("ID_ERROR_PURCHASE_ARRIVED"));
    EXPECT_FALSE(ClientErrorManager::FatalErrorActive) << "nothing is left to come, and the session goes on";
    // Confirmed at the next login all the same: the balance may have risen for another reason.
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(1));
    // This leads back into the store, not to the title screen, and the item's popup closes with
    // it.
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    WaitUntilGone(ItemPopup);

    // The device's store sells it again, and the server grants the new order.
    Server().Plan().Clear();
    Buy("emeralds_small");
    Wait(Confirmation);
    // 80 from the order whose answers were lost and 80 from the new one.
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 160);
    AcceptThanks();
    Restart();
    SignIn();
    // The login sends what is left, and an empty list means that each receipt was settled.
    ASSERT_TRUE(RunUntil([] { return ProductsManager::GetLocalPurchases().Purchases.IsEmpty(); }, 60));
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 160) << "the first order is granted once";
}

TEST_F(Store, APaidPurchaseThatArrivedAndIsThenRefusedForGoodPromisesNoMoneyBack)
{
    constexpr auto Emeralds = "GlobalTopBar_v2/Strip/StatsGroup/Emeralds/Face/Amount";
    constexpr auto Message = "GenericPopupDialogue/Frame/Body/Note/Message";
    Enter("EmeraldsButton", 0, 0);
    Server().Plan().LoseAnswer(BuyPath, sandbox::Faults::Always);
    Buy("emeralds_small");
    ASSERT_TRUE(RunUntil([] { return TextOf(Emeralds) == "80"; }, 60));
    // Visibility is asked first, as the text can be read only once the popup is there.
    ASSERT_TRUE(RunUntil([] { return IsVisible(Message) && TextOf(Message) == Localize("ID_ERROR_PURCHASE_ARRIVED"); },
        QEL::Client::Client::LongestWaitSeconds() + 30));
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");

    // Its receipt goes again at the next start, and the server now turns it away for good. The store took the charge
    // when the balance showed the grant, and gives nothing back.
    Server().Plan().Clear();
    // The lost answers are cleared before the refusal is planned; unlike them, a 400 does reach
    // the client and is final.
    Server().Plan().Fail(BuyPath, 400, sandbox::Faults::Always);
    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
    ASSERT_TRUE(RunUntil([] { return IsVisible(Message); }, 60));
    // Looks again after two seconds, so that an alert swept away by the rest of the start does not
    // pass.
    RunFor(2);
    Snapshot("store_arrived_purchase_refused");
    ASSERT_TRUE(IsVisible(Message));
    EXPECT_EQ(TextOf(Message), Localize("ID_ERROR_PURCHASE_REFUSED_CHARGED"));
    // A refund on record would have the store promise money that the player has already received
    // in emeralds.
    EXPECT_FALSE(ProductsManager::RefundOf("emeralds_small").has_value()) << "a refund that never comes";
    // A final refusal settles the receipt, so it is not sent at later logins.
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::IsEmpty());
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 80);
}

TEST_F(Store, APaidPurchaseWhoseAnswerIsHeldAfterItsGrantSaysItHasArrivedToo)
{
    constexpr auto Emeralds = "GlobalTopBar_v2/Strip/StatsGroup/Emeralds/Face/Amount";
    Enter("EmeraldsButton", 0, 0);
    // What stands before the server passes the purchase on, and holds back every answer to it.
    Server().Plan().Stall(BuyPath, 1e7, sandbox::Faults::Always);
    Buy("emeralds_small");
    // The request must be out before the balance rises, or the rise would not be taken for this
    // purchase's grant.
    ASSERT_TRUE(RunUntil([this] { return !RequestsTo(BuyPath).IsEmpty(); }, 30));
    // Plays the server's part of the grant by setting the balance directly, while the answer to
    // the purchase stays held.
    OnServer([](sandbox::Call& call) { call.Me().Stat().Set("premium", 80); });
    ASSERT_TRUE(RunUntil([] { return TextOf(Emeralds) == "80"; }, QEL::Client::Client::LongestWaitSeconds()));
    ASSERT_TRUE(RunUntil(
        [] {
            return IsVisible("GenericPopupDialogue")
                && TextOf("GenericPopupDialogue/Frame/Ribbon/Title") != Localize("ID_BILLING_TEST_TITLE");
        },
        QEL::Client::Client::LongestWaitSeconds() + 30));
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize("ID_ERROR_PURCHASE_ARRIVED"));
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    WaitUntilGone(ItemPopup);
    // The stall has no end of its own and would hold the second purchase too.
    Server().Plan().Clear();
    Buy("emeralds_small");
    Wait(Confirmation);
}

TEST_F(Store, AnEmeraldPurchaseWhoseAnswersAreLostSaysToLookAtTheBalance)
{
    Enter("EssenceButton", 0, 100);
    Server().Plan().LoseAnswer(BuyPath, sandbox::Faults::Always);
    Buy("essence_small");
    // The limit lies above the 198.6 seconds that three unanswered attempts can take.
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue"); }, 250));
    RunFor(0.5);
    Snapshot("store_purchase_answer_lost");
    // The server carried it out the first time, and the new balance may already show.
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize("ID_ERROR_PURCHASE_UNCONFIRMED"));
    // The client has asked more than once, which is what makes the balance at the end worth
    // checking.
    EXPECT_GE(RequestsTo(BuyPath).Count(), 2);
    Server().Plan().Clear();
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    WaitForMode(GameModeType::MainMode);
    // Granted once, although the purchase was sent repeatedly.
    EXPECT_EQ(Stat()->SoftCurrency, 1000);
}

TEST_F(Store, AnEmeraldPurchaseCarriedOutAfterAnOutageShowsInTheBalanceAsSoonAsTheServerAnswers)
{
    constexpr auto Emeralds = "GlobalTopBar_v2/Strip/StatsGroup/Emeralds/Face/Amount";
    Enter("SpecialsButton", 0, 1000);
    // The top bar must show the old amount first, so that the later change can be seen there.
    ASSERT_TRUE(RunUntil([] { return TextOf(Emeralds) == "1000"; }, 5));

    // While the back end is away, what stands before it answers for it that it is unavailable.
    Server().Plan().FailWith("*", base::Json::ParseYaml("{statusCode: 503, message: ID_ERROR_SERVER_UNAVAIL}", "test"),
        sandbox::Faults::Always);
    // Marks the start of the outage. The RunFor after the alert fills it up to 300 seconds however
    // long the alert took to come: after 40 seconds it runs for 260 more.
    const double away = base::Clock::Seconds();
    Buy("apothecary_pack");
    ASSERT_TRUE(RunUntil([] { return IsVisible("GenericPopupDialogue"); }, 250));
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize("ID_ERROR_PURCHASE_UNCONFIRMED"));
    Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
    WaitUntilGone("GenericPopupDialogue");
    RunFor(away + 300 - base::Clock::Seconds());

    // It comes back, and carries out the purchase that had reached it. The player, told to look at the balance,
    // leaves the store and comes back to it, and sees the charge before buying again.
    Server().Plan().Clear();
    // Carries out the purchase on the server's side: 1000 less a price of 90.
    OnServer([](sandbox::Call& call) { call.Me().Stat().Set("premium", 910); });
    // Further alerts may have gathered during the outage, and they would lie over the store's
    // close button.
    while (IsVisible("GenericPopupDialogue")) {
        Tap("GenericPopupDialogue/Frame/Body/Buttons/First");
        WaitUntilGone("GenericPopupDialogue");
    }
    Tap("9.2_Store/Frame/CloseButton");
    WaitUntilGone("9.2_Store");
    // Both counts are noted before the store opens again, so that what follows can be laid to the
    // opening.
    const int heartbeats = RequestsTo("/user/heartbeat").Count();
    const int asked = RequestsTo("/user/stat").Count();
    Tap("StoreButton");
    EXPECT_TRUE(RunUntil([] { return TextOf(Emeralds) == "910"; }, 5)) << "the top bar shows " << TextOf(Emeralds);
    Snapshot("store_balance_after_outage");
    // An unchanged count shows that the new balance did not come by the regular heartbeat.
    EXPECT_EQ(RequestsTo("/user/heartbeat").Count(), heartbeats) << "the heartbeat told it";
    // Once, not at every answer.
    RunFor(10);
    Tap("9.2_Store/Frame/CloseButton");
    WaitUntilGone("9.2_Store");
    Tap("StoreButton");
    RunFor(2);
    // The store was opened twice since the outage, and the balance was asked for at the first
    // opening alone.
    EXPECT_EQ(RequestsTo("/user/stat").Count(), asked + 1);
}

TEST_F(Store, AStoreThatNeverAnswersIsWaitedForAsLongAsTheServerWouldBe)
{
    Enter("SpecialsButton", 0, 0);
    // The device's store takes the order and never calls back, so here the wait is for billing and
    // not for the server.
    platform::Settings::Override("billing.outcome", "stall");
    Buy("glassblower_pack");
    EXPECT_DOUBLE_EQ(QEL::Client::Client::LongestWaitSeconds(), 30 + 5 + 48 + 10 + 105.6);
    RunFor(QEL::Client::Client::LongestWaitSeconds() - 5);
    EXPECT_TRUE(IsVisible("CenterThrobber"));
    // Ends one second past the longest wait, where the check above stood five seconds short of it.
    RunFor(6);
    EXPECT_FALSE(IsVisible("CenterThrobber"));
    RunFor(0.5);
    Snapshot("store_billing_unanswered");
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), Localize("ID_9_5_3_3_PURCHASE_UNSETTLED_TITLE"));
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize("ID_ERROR_STORE_UNANSWERED"));
    Tap("GenericPopupDialogue/Frame/CloseButton");
    WaitUntilGone("GenericPopupDialogue");
    Back();
    WaitUntilGone(ItemPopup);
    // Without an answer from the device's store there is no receipt to send.
    EXPECT_TRUE(RequestsTo(BuyPath).IsEmpty());
}

TEST_F(Store, WithoutEnoughEmeraldsItTurnsToTheVault)
{
    // Less than the item's price, so the tap on the buy button opens the shortfall popup.
    Enter("EssenceButton", 0, 44);
    Buy("essence_small");
    WaitUntilTappable("GoToStore");
    RunFor(0.5);
    Snapshot("shortfall_emeralds");
    Tap("GoToStore");
    WaitUntilGone(Shortfall);
    WaitForInput();
    EXPECT_EQ(TextOf("Title"), "The Emerald Vault");
    // The vault opens within the store that is already there, and no second one is laid over it.
    EXPECT_EQ(engine::FindComponents<StoreController>().Count(), 1);
    EXPECT_TRUE(RequestsTo(BuyPath).IsEmpty());
}

TEST_F(Store, APrismShopItemIsBoughtOnceTheMissingEssenceIsMadeUp)
{
    StockOnly("gem_dust");
    // One piece at 100 leaves 5 essence, and ten cost 700, so 695 are missing for the second
    // purchase.
    Enter("PrismsButton", 105, 35);
    BringUp(0);
    Tap("Cell");
    RunFor(0.5);
    Snapshot("checkout_prism_item");
    Tap("BuyOnce");
    WaitForInput();
    EXPECT_EQ(TextOf("InventoryText"), "x1");

    // 695 of 700 are missing, at 20 to the emerald.
    Tap("BuyMulti");
    WaitUntilTappable("Convert");
    RunFor(0.5);
    Snapshot("shortfall_essence");
    // 695 / 20 is 34.75, rounded up to 35, which is all that the purse holds.
    EXPECT_THAT(TextOf("Convert"), testing::EndsWith(" 35"));
    EXPECT_EQ(TextOf("Purse"), "35");
    Tap("Convert");
    WaitUntilGone(Shortfall);
    WaitForInput();
    EXPECT_EQ(TextOf("InventoryText"), "x11");

    // The 35 emeralds became 700 essence, and after the ten pieces 5 are left with no emeralds.
    // This piece lacks 95 essence, or 5 emeralds, so the conversion itself leads on to the vault.
    Tap("BuyOnce");
    Tap("Convert");
    Tap("GoToStore");
    WaitUntilGone(ItemPopup);
    // One and ten; the last try bought nothing.
    EXPECT_EQ(Owned("gem_dust"), 11);
    ExpectEveryoneAgrees();
}

TEST_F(Store, ACardsPopupStaysOpenWhileItIsBoughtFromThePrismShop)
{
    StockOnly("comp_puddock");
    // Enough for two copies at 100 each. The second is bought without opening the popup again.
    Enter("PrismsButton", 200, 0);
    BringUp(0);
    Tap("Cell");
    Tap("BuyOne");
    Tap("BuyOne");
    WaitForInput();
    RunFor(1);
    Snapshot("checkout_prism_card");
    EXPECT_TRUE(IsVisible("BuyOne"));
    EXPECT_EQ(Stat()->SoftCurrency, 0);
    EXPECT_TRUE(CharacterManager::Instance()->FindOwnedCompanionById("comp_puddock"));
    ExpectEveryoneAgrees();
}

TEST_F(Store, ThePrismShopRestocksForEmeraldsAndForAVideo)
{
    Enter("PrismsButton", 0, 29);
    const auto restock = [](std::string_view button) {
        // A restock gives the shelf new IDs, so a changed first ID tells that the new goods have
        // arrived.
        const int before = Stock()->Products[0]->ID;
        Tap(button);
        RunUntil([before] { return Stock()->Products[0]->ID != before; });
        WaitForInput();
    };
    restock("RefreshButton");
    // The first restock cost 10 of the 29 emeralds. The next costs 20, one more than is left, so
    // the tap below ends in the shortfall popup.
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 19);
    EXPECT_THAT(TextOf("RefreshButton"), testing::EndsWith(" 20"));
    Tap("RefreshButton");
    Wait("GoToStore");
    Back();

    restock("WatchVideoButton");
    EXPECT_FALSE(IsTappable("WatchVideoButton"));
    // The video paid for this restock, so the balance is unchanged.
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 19);
    ExpectEveryoneAgrees();
}

TEST_F(Store, ItCopesWithoutACatalogueAnEventOrAnEntry)
{
    StartInHub();
    // Refuses the catalogue once, and silently, so no alert covers the tabs.
    Server().Plan().FailWith("/store", base::Json::ParseYaml("{statusCode: 400, silent: true}", "test"));
    Tap("StoreButton");
    Tap("PrismsButton");
    Tap("RefreshButton");
    EXPECT_FALSE(IsVisible(Shortfall));
    // With no catalogue the button does nothing: it sends no request and shows no shortfall.
    EXPECT_TRUE(RequestsTo("/products/prism/refresh").IsEmpty());

    // Times of zero leave no rainbow event running, so the event button has nothing to lead to.
    for (const auto& event : CampaignManager::Instance()->ClosestRainbowEvents())
        event->Start = event->End = 0;
    // Changes the client's own copy of the product, giving it an ID without an entry and no
    // featured items. The cell then has to do without an icon and still open as a bundle.
    const auto stray = ProductsManager::Instance()->GetProductById("event_potions");
    stray->ID = "stray";
    stray->FeaturedItems.Clear();
    Tap("RainbowButton");
    BringUpProduct("stray");
    EXPECT_FALSE(IsTappable("EventButton"));
    EXPECT_TRUE(Get<EventStoreWidgetController>("Cell")->IsBundle());
    EXPECT_FALSE(IsVisible("Cell/Face/Icon"));
    Tap("Cell");
    Wait("9.5.2.1_BundleInfo");
}

TEST_F(Store, EnergyIsRefilledForEmeraldsUnlessItIsFull)
{
    StartInHub();
    OpenEnergyPopup(25);
    WaitUntilTappable("BuyRefill");
    RunFor(0.5);
    Snapshot("energy_refill");
    // Makes the client take the energy for full and keeps the old time. The refill must then be
    // turned down without a request.
    const double fullAt = std::exchange(Stat()->_pveRecover, 0);
    Tap("BuyRefill");
    Tap("GenericPopupDialogue/Frame/CloseButton");
    EXPECT_TRUE(RequestsTo(BuyPath).IsEmpty());

    // Put back, so that the same button in the same popup now buys.
    Stat()->_pveRecover = fullAt;
    Tap("BuyRefill");
    WaitUntilGone("9.5.3.5_EnergyUpsell");
    EXPECT_GE(Stat()->PVE().EnergyLeft(), Stat()->PVE().MaxEnergy());
    // The refill cost all 25 emeralds.
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 0);
    ExpectEveryoneAgrees();
}

TEST_F(Store, WithoutARateOrARefillThePopupsOfferNeither)
{
    Server().Data().SetConstant("essence_conversion", 0);
    // An ID under which no product is found.
    Server().Data().SetConstant("energy_pve_refill_upsell_product", "withdrawn");
    StockOnly("gem_dust");
    StartInHub();
    // Plenty of emeralds, so the missing refill button cannot be put down to an empty purse.
    OpenEnergyPopup(500);
    Wait("9.5.3.5_EnergyUpsell");
    EXPECT_FALSE(IsVisible("BuyRefill"));
    Back();

    Tap("PrismShopButton");
    BringUp(0);
    Tap("Cell");
    // The purse holds no essence, so a shortfall is certain. With a conversion rate of zero the
    // popup offers the way to the store alone.
    Tap("BuyOnce");
    Wait("GoToStore");
    EXPECT_FALSE(IsVisible("Convert"));
}

}  // namespace
