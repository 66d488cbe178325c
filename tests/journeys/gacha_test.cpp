/*
 * Drives the gacha screen and the daily message window through a simulated client and its sandbox
 * server, tapping widgets by name and checking purse, requests and visible screens. Server rows,
 * constants and faults are planned before the step that meets them. A pull then goes from a
 * banner, sometimes through a confirmation, to the buy request and the reveal, which Collect taps
 * away until the banners return. The message tests reuse that path, since a free box claimed there
 * is revealed the same way.
 */
#include "app/modes/main_mode_config.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/progress/fte_data.h"
#include "engine/animation/clip_player.h"
#include "platform/net/http_transfer.h"
#include "platform/services/stand_in.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "tests/support/expected_error.h"
#include "tests/support/store_journey.h"
#include "ui/battle/cards/ability_card_view.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/hub/gacha/new_gacha_widget_controller.h"
#include "ui/screens/hub/offers/daily_message_controller.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

constexpr auto BuyPath = "/products/buy";
// Passed to FailWith as the answer of a refused request: status 400, marked silent.
const base::Json QuietRefusal = base::Json::Object({{"statusCode", 400}, {"silent", true}});

class Gacha : public StoreJourney {
public:
    enum Pack { BronzeBox, BronzeCrate, SilverBox, SilverHoard };

    // The purse is set once the hub is running and before the gacha opens, so the banners come up
    // with these amounts.
    void Enter(int essence, int emeralds)
    {
        StartInHub();
        SetPurse(essence, emeralds);
        Tap("GachaButton");
        WaitUntilTappable("BannerButton");
    }

    /// Taps through the reveal and its summary, until the banners are back.
    static void Collect()
    {
        Wait("Veil");
        // The number of taps a reveal needs varies with its contents, so this taps until the
        // summary shows. The bound of 60 rounds of 0.5 gives up after about 30 seconds. A failed
        // assertion returns from Collect alone, and the calling test goes on.
        for (int taps = 0; !IsVisible("2.2.4.2_TreasureSummary"); ++taps) {
            ASSERT_LT(taps, 60) << "The reveal does not end";
            RunFor(0.5);
            if (IsTappable("Veil"))
                Driver::Tap("Veil");
        }
        Tap("Continue");
        WaitUntilTappable("BannerButton");
    }
};

TEST_F(Gacha, AFreePullNeedsNoConfirmationAndTheNextCostsEssence)
{
    // With a single entry in the pool the reward is certain, which lets the test name the ability
    // it must own afterwards.
    ChangeRow("pools", "{id: bronze, entries: [{k: tinman_stonecircle, v: 1}]}");
    Enter(100, 10);
    BringUp(BronzeBox);
    Snapshot("gacha");
    EXPECT_FALSE(IsVisible("Cell/BannerButton/Face/PriceObject"));
    // The well's water swells when the coin goes in, and only then.
    const Ref<SceneObject> well = SceneObject::Find("WellWater");
    ASSERT_TRUE(well);
    const auto water = well->GetComponent<engine::ClipPlayer>();
    EXPECT_FALSE(water->IsPlaying());
    Tap("Cell/BannerButton");
    // Samples the reveal at 0.68, 1.36, 2.04, 2.72 and 3.40 seconds after the tap. The water must
    // be swelling at the third sample and have stopped by the fifth.
    for (const char* moment : {"toss", "splash", "swell", "burst", "card"}) {
        RunFor(0.68);
        Snapshot(std::string("gacha_") + moment);
        if (std::string_view(moment) == "swell")
            EXPECT_TRUE(water->IsPlaying("swell"));
        if (std::string_view(moment) == "card")
            EXPECT_FALSE(water->IsPlaying("swell")) << "The chest's reveal swells the water again";
    }
    Collect();
    EXPECT_TRUE(CharacterManager::Instance()->FindOwnedAbilityById("tinman_stonecircle"));
    // The free pull leaves the 100 essence untouched.
    EXPECT_EQ(Stat()->SoftCurrency, 100);

    BringUp(BronzeBox);
    EXPECT_EQ(TextOf("Cell/BannerButton/Face/TimerController"), "Free in");
    Tap("Cell/BannerButton");
    Tap("BuyPull");
    Tap("Convert");
    Collect();
    // The second pull costs more essence than the 100 held, so Convert makes up the rest from the
    // 10 emeralds and both end at zero.
    EXPECT_EQ(Stat()->SoftCurrency + Stat()->TotalPremiumCurrency(), 0);
    EXPECT_EQ(RequestsTo(BuyPath).Count(), 2);
    ExpectEveryoneAgrees();
}

TEST_F(Gacha, TheOddsAreShownAndAPackOfFiveIsRevealed)
{
    // The weights 7 and 1 make the second entry's chance 1 / 8, the 12.50% looked for in the odds
    // page below.
    ChangeRow("pools", "{id: silver, entries: [{rarity: 2, v: 3, weight: 7}, {k: comp_hart, v: 1, weight: 1}]}");
    Enter(0, 135);
    BringUp(SilverHoard);
    Tap("Cell/Info");
    RunFor(0.5);
    Snapshot("gacha_cards");
    const auto cards = Get<ScrollView>("Well/ScrollView");
    EXPECT_GT(cards->Delegate()->CellCount(), 5);
    EXPECT_EQ(cards->CellAt(0)->GetComponentInChildren<AbilityCardView>()->GetCardMode(), CardMode::PREVIEW);
    Back();

    Tap("Cell/BannerButton");
    Tap("Odds");
    RunFor(0.5);
    Snapshot("gacha_confirmation");
    const std::string link = platform::StandIn::Calls("Browser.Open").back().AsString();
    // Fatal, because fetching the page below makes sense only with the right link. The fragment
    // names the product, and the page must hold a heading with that same id.
    ASSERT_THAT(link, testing::EndsWith("/probability_loc_en.html#silver_box_5"));
    std::string page;
    // The answer arrives while frames run, and the callback writes to page by reference. As page
    // is declared first, it outlives the transfer.
    const auto transfer = platform::HttpTransfer::Start(
        {.Url = link}, {}, [&](auto, platform::HttpResponse answer) { page = answer.Body; });
    RunUntil([&] { return !page.empty(); });
    EXPECT_THAT(page, HasSubstr("<h2 id=\"silver_box_5\">Moonlit Hoard</h2>"));
    EXPECT_THAT(page, HasSubstr("x1 The Lantern Hart</td><td></td><td>12.50%"));

    Tap("BuyPull");
    Collect();
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 0);
    ExpectEveryoneAgrees();
}

TEST_F(Gacha, ASlowPullShowsTheLanternAfterThreeSeconds)
{
    Enter(100, 10);
    BringUp(BronzeBox);
    // Planned before the tap, so the buy request meets the delay. The checks at 2.5 and 4 seconds
    // fall on either side of the three-second threshold and well before the answer is due.
    Server().Plan().Stall(BuyPath, 10);
    Tap("Cell/BannerButton");
    RunFor(2.5);
    EXPECT_FALSE(IsVisible("ConnectionCornerThrobber/Sign/Spinner"));
    RunFor(1.5);
    Snapshot("gacha_slow");
    EXPECT_TRUE(IsVisible("ConnectionCornerThrobber/Sign/Spinner"));
    Collect();
    EXPECT_FALSE(IsVisible("ConnectionCornerThrobber/Sign/Spinner"));
}

TEST_F(Gacha, TheBannersComeBackWhenThePullAndTheReloadFail)
{
    Enter(0, 0);
    // The faults are planned after Enter, so the screen has loaded its banners normally before the
    // pull and the reload are refused.
    Server().Plan().FailWith(BuyPath, QuietRefusal);
    Server().Plan().FailWith("/products", QuietRefusal);
    BringUp(SilverBox);
    Tap("Cell/BannerButton");
    // The banner may still be tappable just after the tap. Waiting for the request first makes the
    // next wait speak of the banners' return.
    RunUntil([&] { return !RequestsTo(BuyPath).IsEmpty(); });
    WaitUntilTappable("BannerButton");
    EXPECT_FALSE(IsVisible("Veil"));
    Tap("BackButton");
    WaitUntilTappable("StoreButton");
}

TEST_F(Gacha, ARewardWithoutAnEffectIsShownAtOnce)
{
    ChangeRow("pools", "{id: bronze, entries: [{k: tinman_stonecircle, v: 1}]}");
    Enter(0, 0);
    // Removes the stage before the pull. Collect is the check here: it fails if the veil never
    // comes or the summary is not reached.
    engine::Destroy(SceneObject::Find("Gacha_Stage"));
    BringUp(BronzeBox);
    Tap("Cell/BannerButton");
    Collect();
}

TEST_F(Gacha, AFreeCoinThatNoBannerTakesBuysNothing)
{
    StartInHub();
    // Enter is not used, because the coin has to be changed between the hub's start and the
    // opening of the gacha.
    GameModeManager::Instance()->CurrentModeData.As<MainModeConfig>()->FreeCoin = "withdrawn";
    Tap("GachaButton");
    WaitUntilTappable("BannerButton");
    EXPECT_TRUE(RequestsTo(BuyPath).IsEmpty());
}

TEST_F(Gacha, ATutorialPullWhosePackIsWithdrawnBuysNothing)
{
    Server().Data().SetConstant("fte_gacha_pack", "withdrawn");
    Enter(0, 0);
    // A sequence that waits for an event which never comes keeps the tutorial under way.
    const auto step = New<QEL::Client::Gamedata::FTEData>();
    step->event_id = "FTE_NEVER_SENT";
    QEL::FTE::FtueManager::Instance()->DisplayFtueSteps({step});
    BringUp(BronzeBox);
    // Pull is called on the controller itself, so no tap has to reach the banner while the
    // tutorial is under way.
    Get<NewGachaWidgetController>("Cell")->Pull();
    RunFor(1);
    EXPECT_TRUE(RequestsTo(BuyPath).IsEmpty());
    WaitForInput();
    EXPECT_FALSE(IsVisible("Veil"));
}

class MessageOfTheDay : public Gacha {
public:
    static void Open()
    {
        WindowsManager::Open(ConstantsManager::CM::DAILY_MESSAGE_SCREEN, UILayer::POPUP);
        RunFor(1);
    }

    static void TurnTo(std::string_view title)
    {
        // The title is read only when it is visible, as news and shop pages have none. Ten turns
        // are more than a full round of the seven pages, so the search may start anywhere.
        for (int turns = 0; !IsVisible("BundleTitle") || TextOf("BundleTitle") != title; ++turns) {
            ASSERT_LT(turns, 10) << "No page offers " << title;
            Tap("Next");
        }
    }

    static int Pages() { return Find("Pips")->ChildCount(); }
};

TEST_F(MessageOfTheDay, PagesThroughNewsBundlesAndThePrismShopAndLeadsToAFreeBox)
{
    StartInHub();
    Open();
    Snapshot("motd_news");
    EXPECT_EQ(Pages(), 7);  // Two messages, four bundles and the prism shop; no single item.
    // Turning back from the first page wraps round to the last, the prism shop, and Next returns
    // to the news.
    Tap("Previous");
    RunFor(0.2);
    Snapshot("motd_prism_shop");
    EXPECT_TRUE(IsVisible("PrismShopView"));
    Tap("Next");
    EXPECT_TRUE(IsVisible("MessageView"));

    Tap("FreeSilverController/ClaimGroup/Claim");
    Collect();
    ASSERT_EQ(RequestsTo(BuyPath).Count(), 1);
    EXPECT_EQ(RequestsTo(BuyPath)[0].Body["productId"], "silver_box_1");
}

TEST_F(MessageOfTheDay, APurchaseIsReportedEvenWhenTheReloadFails)
{
    StartInHub();
    SetPurse(0, 90);
    Open();
    TurnTo("Apothecary's Bag");
    RunFor(0.2);
    Snapshot("motd_bundle");
    // Planned after the window has opened, so the refusal strikes the reload that follows the
    // purchase.
    Server().Plan().FailWith("/products", QuietRefusal);
    Tap("BuyBundle");
    Tap("BuyButton");
    Tap("Continue");
    EXPECT_EQ(InventoryManager::Instance()->GetQuantity("xp_potion_medium"), 3);
    ExpectEveryoneAgrees();
}

TEST_F(MessageOfTheDay, AnOfferThatEndsLosesItsPage)
{
    StartInHub();
    const auto offer = ProductsManager::Instance()->GetProductById("apothecary_pack");
    // The offer ends five seconds from now by the server's clock. Running for six passes that
    // moment with the window open, and the seven pages become six.
    offer->ExpiresAt = static_cast<int>(CurrentPlayer::ServerTime()) + 5;
    Open();
    TurnTo("Apothecary's Bag");
    RunFor(6);
    EXPECT_EQ(Pages(), 6);
}

TEST_F(MessageOfTheDay, AFreeBoxThatIsMissingCannotBeClaimed)
{
    Server().Data().SetConstant("motd_bronze", "withdrawn");
    StartInHub();
    // Stands from before the window opens until the test ends, so it spans both the opening and
    // the claim.
    const ExpectedError missing("Null product for id: withdrawn");
    Open();
    Find("FreeBronzeController")->SendMessage("OnClickClaim");
    RunFor(0.5);
    EXPECT_TRUE(IsVisible("22.1_MessageOfTheDay"));
}

}  // namespace
