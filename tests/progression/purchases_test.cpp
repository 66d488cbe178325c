/*
 * Buys from the store with tokens, soft currency and emeralds, and checks prices, refusals, badges
 * and waiting times. Tests set the balance to an exact amount, so that a wrong price shows up as a
 * refusal or a remainder. Time passes by moving the sandbox's clock, which decides when claims,
 * chests and shops are due. Most scenarios depend on their order, since each purchase starts from
 * what the last one left.
 */
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/store/item_data.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "progression/event_battle_utility.h"
#include "tests/support/progression_test.h"

namespace {

using Drops = Answer<Ptr<ProductDropWrapper>>;
using Offer = Answer<Ptr<PrismShop>>;

constexpr int Hour = 3600;

class Purchases : public ProgressionTest {
protected:
    static Drops Buy(std::string_view productId)
    {
        Drops answer;
        Store()->BuyProduct(Store()->GetProductById(productId), answer.Done());
        // The result is dropped here: the call lets the answer come in, whether it is a success or
        // a refusal, before the caller looks at it.
        answer.Error();
        return answer;
    }

    static int Emeralds() { return Stat()->TotalPremiumCurrency(); }
};

TEST_F(Purchases, AFreeTokenIsSpentFirstAndThenTheCurrency)
{
    // Emptied first, so that the gift below pays for exactly one box.
    OnServer([](sandbox::Call& call) { call.Me().Stat().Set("soft", 0); });
    const auto box = Store()->GetProductById("bronze_box_1");
    Give({{"sc", static_cast<int>(box->Price)}});
    EXPECT_TRUE(HasBadge(NotificationType::GACHA, box->ID));

    EXPECT_THAT(Buy(box->ID).Result()->Drops, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(box->FreeTokens(), 0);
    EXPECT_GT(box->Tokens->ExpiresAt, Sandbox.Now());
    // The token is gone, but the currency still covers one box. The next purchase takes it to 0,
    // and the third is refused.
    EXPECT_TRUE(ProductsManager::UserCanBuy(box));

    Buy(box->ID).Wait();
    EXPECT_EQ(Stat()->SoftCurrency, 0);
    EXPECT_FALSE(ProductsManager::UserCanBuy(box));
    EXPECT_FALSE(ProductsManager::UserCanBuy(Store()->GetProductById("emeralds_small")));
    EXPECT_EQ(Buy(box->ID).Error()->message, "ID_ERROR_CANNOT_PAY");
    ExpectCachesMatchTheServer();
    EXPECT_FALSE(HasBadge(NotificationType::GACHA, "bronze_box_1"));
}

TEST_F(Purchases, ManyRandomDropsLeaveTheCachesAsTheServerHasThem)
{
    Give({{"hc", 5000}, {"sc", 50'000}});
    for (int i = 0; i < 5; ++i) {
        Buy("bronze_box_5").Wait();
        Buy("silver_box_5").Wait();
    }
    Buy("revive_potion_10").Wait();
    // Read only after the random boxes and the potions, which may change the balance themselves.
    const int emeralds = Emeralds();
    Answer<> essence;
    Store()->PurchaseEssence(21, essence.Done());
    essence.Wait();
    EXPECT_EQ(Emeralds(), emeralds - 2);
    EXPECT_EQ(EventBattleUtility::GetPriceForPotion(Tables()->Items->FindByPK("rainbow_health_potion")),
        "<sprite=\"currency\" index=2>10");
    ExpectCachesMatchTheServer();
}

TEST_F(Purchases, ASubscriptionPaysOnceADay)
{
    // Tells whether the claim went through. It is refused before the subscription is bought, and
    // again on the same day.
    const auto claim = [] {
        Drops answer;
        Store()->ClaimSubscription(Store()->GetProductById("tree_paid"), answer.Done());
        return !answer.Error();
    };
    EXPECT_FALSE(claim());
    Buy("tree_paid").Wait();
    const int emeralds = Emeralds();
    EXPECT_TRUE(claim());
    EXPECT_GT(Emeralds(), emeralds);
    EXPECT_FALSE(claim());
    // One second past the time that the last claim has set.
    Sandbox.SetNow(Store()->GetProductById("tree_paid")->SubscriptionNextClaimAt + 1);
    EXPECT_TRUE(claim());
}

TEST_F(Purchases, AnArenaChestOpensAfterItsTimeOrForTheRestOfItsPrice)
{
    // The chest is the test's own, with a price of 10 and a wait of 4 hours. The rows must be in
    // place before the login that follows, so that the client gets them.
    AddRows("items", "[{id: test_chest, type: 13}]");
    AddRows("catalog", "[{id: chest, product_id: chest}]");
    AddRows("products",
        "[{id: chest, category: PVP_CHEST, currencyType: 7, price: 10, token_refresh: 4, recipe_name: test_chest, "
        "draws: [bronze]}]");
    LogInAgain();
    Give({{"test_chest", 2}, {"hc", 100}});
    const auto chest = Store()->GetProductById("chest");
    // Starts the timer of one chest, then moves the server's clock on by that many hours.
    const auto wait = [&](double hours) {
        Answer<> started;
        Store()->StartPVPChestTimer("test_chest", "chest", started.Done());
        started.Wait();
        Sandbox.SetNow(Sandbox.Now() + hours * Hour);
    };
    const int emeralds = Emeralds();
    // Two chests are held, so the same product is listed twice.
    EXPECT_THAT(Bag()->GetPVPChestsConfig()->ActiveChests, testing::ElementsAre(chest, chest));

    wait(2.5);
    EXPECT_TRUE(Bag()->GetPVPChestsConfig()->TimerInProgress);
    EXPECT_FALSE(HasBadge(NotificationType::ARENA, "hasChest"));
    Drops early, paid, free;
    // Asks for the chest for free, which is refused while the timer runs.
    Store()->CallBuyProduct(chest, true, "", early.Done());
    EXPECT_TRUE(early.Error());
    Store()->BuyPVPChestWithTimer(chest, paid.Done());
    paid.Wait();
    // After 2.5 of 4 hours, 1.5 remain: 10 * 1.5 / 4 = 3.75, charged as 4 emeralds.
    EXPECT_EQ(Emeralds(), emeralds - 4);

    wait(4.1);
    // Gives nothing, but brings the client up to date with the server after the jump in time.
    Give({});
    EXPECT_FALSE(Bag()->GetPVPChestsConfig()->TimerInProgress);
    EXPECT_TRUE(HasBadge(NotificationType::ARENA, "hasChest"));
    Store()->CallBuyProduct(chest, true, "", free.Done());
    free.Wait();
    // Still only the 4 emeralds of the first chest: the second waited out its 4 hours and cost
    // nothing.
    EXPECT_EQ(Emeralds(), emeralds - 4);
    EXPECT_FALSE(Bag()->GetPVPChestsConfig()->ChestToken);
    ExpectCachesMatchTheServer();
}

TEST_F(Purchases, TheStarChestTakesItsStarsAndThenRests)
{
    Give({{"pvp_star", 25}});
    Drops first, second;
    Store()->ClaimStarChest(first.Done());
    EXPECT_THAT(first.Result()->Drops, testing::Not(testing::IsEmpty()));
    Store()->ClaimStarChest(second.Done());
    // The 15 stars left would pay the 10 again, so it is the waiting time that refuses this claim,
    // not the price.
    EXPECT_TRUE(second.Error());
    EXPECT_EQ(Bag()->GetQuantity("pvp_star"), 15);
}

TEST_F(Purchases, AFailedMultiplePurchaseDoesNotMakeTheNextOneMultiple)
{
    const auto item = Store()->PrismShop()->Products[0];
    OnServer([](sandbox::Call& call) { call.Me().Stat().Set("soft", 0); });
    // Enough for one and too little for the multiple purchase. The single one after the refusal
    // succeeds only if it is priced as a single one.
    Give({{"sc", item->Price}});
    int announced = 0;
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::PRODUCT_PURCHASE_SUCCESSFUL, base::Delegate<>(Host, [&] { ++announced; }));

    Offer tooDear, one, many;
    Store()->BuyMultiplePrismShopItems(item, tooDear.Done());
    EXPECT_TRUE(tooDear.Error());
    Store()->BuyPrismShopItem(item, one.Done());
    EXPECT_EQ(one.Result(), Store()->PrismShop());

    Give({{"sc", item->PriceMulti}});
    Store()->BuyMultiplePrismShopItems(item, many.Done());
    many.Wait();
    EXPECT_EQ(item->Quantity, 10);
    EXPECT_EQ(Stat()->SoftCurrency, 0);
    // One for each purchase that went through; the refused one announces nothing.
    EXPECT_EQ(announced, 2);
    ExpectCachesMatchTheServer();
}

TEST_F(Purchases, ThePrismShopRestocksForEmeraldsOrOvernightAndKeepsOneBadge)
{
    // Stays the shop as it was before the refresh, so its products, price and expiry can be
    // compared with the later ones.
    const auto first = Store()->PrismShop();
    Give({{"hc", first->RefreshPrice}});
    const int emeralds = Emeralds();
    Offer refreshed, tomorrow;
    Store()->PayToRefreshPrismShop(refreshed.Done());
    EXPECT_NE(refreshed.Result()->Products[0]->ID, first->Products[0]->ID);
    EXPECT_EQ(Emeralds(), emeralds - first->RefreshPrice);

    Sandbox.SetNow(static_cast<double>(first->ExpiresAt + 1));
    Store()->GetPrismShop(tomorrow.Done());
    EXPECT_GT(tomorrow.Result()->ExpiresAt, Sandbox.Now());
    EXPECT_EQ(tomorrow.Result()->Products.Count(), first->Products.Count());
    // The badge's key contains the shop's expiry time, so each new shop has a new key, and the old
    // badge must be removed for just one to remain.
    EXPECT_THAT(NotificationsManager::Instance()->GetNotificationsForType(NotificationType::PRISM_SHOP).Keys(),
        testing::ElementsAre(fmt::format("PRISM_SHOP_{}", tomorrow.Result()->ExpiresAt)));
}

}  // namespace
