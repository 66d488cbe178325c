/*
 * Sells what the shop offers: ordinary products, receipts, arena chests, subscriptions, essence
 * and the prism shop. Buy handles most purchases and branches by kind: a bundle is redeemed by
 * receipt, an arena chest goes to OpenArenaChest, and the rest is paid by token or currency,
 * sometimes on another product's terms. The wait for an arena chest lives in an inventory timer
 * that StartChestTimer starts and OpenArenaChest reads and removes. Prices come from the shop's
 * data and not from the request.
 */
#include "platform/base64.h"
#include "sandbox/deeds.h"
#include "sandbox/inventory_timer.h"
#include "sandbox/route.h"
#include "sandbox/shop.h"

#include <cmath>

namespace sandbox {
namespace {

// Shared by everything that has to be waited for: chests, the star chest, daily claims and free
// tokens.
const Refusal NotYet("ID_ERROR_NOT_READY");

// All arena chests share this one token, so only one can be unlocking at a time. The timer's
// Subject tells which.
InventoryTimer ChestTimer(Call& call)
{
    return {call, "PVP_CHEST_TIMER_TOKEN_ID"};
}

bool IsArenaChest(const Json& product)
{
    return product["category"] == "PVP_CHEST";
}

// "token_refresh" is in hours. The result is both the length of a timer and the divisor for the
// share still to pay in OpenArenaChest.
int UnlockSeconds(const Json& chest)
{
    return chest["token_refresh"].AsInt() * Shop::Hour;
}

// Uses up one recipe, and attaches the inventory to the answer because its count has changed.
void TakeRecipe(Call& call, const Json& product)
{
    call.Me().Pay(product.At("recipe_name").AsString(), 1);
    call.AttachInventory();
}

/// An order is granted once, whoever shows its receipt and however often.
Json Redeem(Call& call, Shop& shop, const Json& product)
{
    const Json purchase = Json::Parse(platform::FromBase64(call["receipt"].AsString()).value_or(""))["purchaseInfo"];
    Require(purchase["productId"] == product["bundle_id"], {"ID_ERROR_BAD_RECEIPT"});
    // The document is keyed by the order's id and holds the buyer's id once the order is granted,
    // so null means a new order.
    Json& buyer = call.Documents().Edit("order", purchase["orderId"].AsString());
    // A repeated order is answered with empty drops instead of a refusal.
    Json answer = buyer.IsNull() ? shop.Deliver(product) : Json::Object({{"drops", Json::Array()}});
    if (buyer.IsNull())
        buyer = call.Me().Id();
    answer.Set("receipt_id", purchase["orderId"]);
    return answer;
}

/// With `usesTimer`, the chest that is being unlocked costs only the share of its price that has not been waited off.
Json OpenArenaChest(Call& call, Shop& shop, const Json& chest, bool usesTimer)
{
    InventoryTimer timer = ChestTimer(call);
    const bool isTimed = timer.Subject() == chest["id"];
    // With 2 of 8 hours left the share is 0.25, so a price of 30 comes to 7.5 and is rounded up to
    // 8. Once the time has run out the share is 0, which makes the chest free. The cast matters,
    // as whole-number division would give 0 for any unfinished wait.
    const double share = usesTimer && isTimed ? static_cast<double>(timer.SecondsLeft()) / UnlockSeconds(chest) : 1;
    call.Me().Pay(ItemType::HardCurrency, static_cast<int>(std::ceil(chest["price"].AsInt() * share)));
    TakeRecipe(call, chest);
    // A chest bought at full price leaves its timer running for another recipe of the same kind.
    // The timer goes only when it was used or when the last recipe is gone.
    if (isTimed && (usesTimer || call.Me().Count(chest["recipe_name"].AsString()) == 0))
        timer.Remove();
    return shop.Deliver(chest);
}

// The free token goes first and starts the wait for the next one. A recipe is taken only when no
// free token is ready.
void SpendToken(Call& call, Shop& shop, const Json& product)
{
    if (shop.HasFreeToken(product))
        shop.History(product).Set("free_at", call.Now() + product["free_hours"].AsInt() * Shop::Hour);
    else if (product.Has("recipe_name"))
        TakeRecipe(call, product);
    else
        throw NotYet;
}

Json Buy(Call& call)
{
    Shop shop(call);
    const Json& product = shop.Product(call["productId"]);
    const bool isFree = call["free_token"].AsBool();
    if (product.Has("bundle_id"))
        return Redeem(call, shop, product);
    if (IsArenaChest(product)) {
        // Both tests are needed: a timer that has run out for one chest must not open another.
        Require(
            !isFree || (ChestTimer(call).Subject() == product["id"] && ChestTimer(call).SecondsLeft() == 0), NotYet);
        return OpenArenaChest(call, shop, product, isFree);
    }

    // A product paid as another costs what a pull of that one does: its free token while it has one, else its price.
    const Json& payer = product.Has("paid_as") ? shop.Product(product["paid_as"]) : product;
    // Comparing addresses tells whether another product pays, since the payer is otherwise the
    // product itself. A payer's free token is used unasked, but a product's own only if the
    // request says so.
    const bool payerIsFree = isFree || (&payer != &product && shop.HasFreeToken(payer));
    Require(!shop.IsSoldOut(product) && (payerIsFree || payer.Has("price")));
    if (payerIsFree)
        SpendToken(call, shop, payer);
    else
        call.Me().Pay(static_cast<ItemType>(payer["currencyType"].AsInt()), payer["price"].AsInt());
    // Goes by the product asked for, not by the one that pays.
    if (product["category"] == "GACHA")
        CountDeed(call, "wish");
    // Only the first is drawn its own way: one who comes back for it again, as by leaving before the guide's reveal
    // ends, draws what the product it is paid as holds, and would otherwise buy card-only pulls for ever.
    if (&payer != &product && shop.History(product)["bought"].IntOr(0) > 0) {
        Json answer = shop.Deliver(payer);
        // The answer was made for the payer, so the tokens are replaced by those of the product
        // the client asked for.
        answer.Set("tokens", shop.Tokens(product));
        return answer;
    }
    return shop.Deliver(product);
}

void StartChestTimer(Call& call)
{
    const Json& chest = Shop(call).Product(call["product_id"]);
    Require(IsArenaChest(chest) && chest["recipe_name"] == call["recipe_id"]);
    // The recipe is only checked here and stays in the inventory until OpenArenaChest takes it.
    Require(call.Me().Count(chest["recipe_name"].AsString()) > 0 && !ChestTimer(call).Exists());
    // The chest's id becomes the timer's Subject, which Buy and OpenArenaChest compare with the
    // chest to be opened.
    ChestTimer(call).Start(UnlockSeconds(chest), chest["id"]);
}

// Shortens the wait for the chest being unlocked. Any other arena chest costs its full price here.
Json BuyTimedChest(Call& call)
{
    Shop shop(call);
    const Json& chest = shop.Product(call["productId"]);
    Require(IsArenaChest(chest));
    return OpenArenaChest(call, shop, chest, true);
}

Json ClaimStarChest(Call& call)
{
    Shop shop(call);
    const Json& chest = shop.Product("pvp_star_chest");
    // A timer apart from that of the arena chests, so the two can run side by side.
    InventoryTimer coolDown(call, "PVP_STAR_TIMER_TOKEN_ID");
    Require(coolDown.SecondsLeft() == 0, NotYet);
    call.Me().Pay(call.Data().Constant("pvp_star_chest_recipe").AsString(),
        call.Data().Constant("pvp_star_chest_required_count").IntOr(0));
    coolDown.Start(UnlockSeconds(chest));
    return shop.Deliver(chest);
}

Json ClaimSubscription(Call& call)
{
    Shop shop(call);
    const Json& product = shop.Product(call["product_id"]);
    Json& history = shop.History(product);
    Require(history["subscribed_until"].Int64Or(0) > call.Now());
    // Before the first claim there is no "next_claim", and the default of 0 lets it through.
    Require(history["next_claim"].Int64Or(0) <= call.Now(), NotYet);
    // Counted from now and not from the time it fell due, so days missed cannot be claimed later.
    history.Set("next_claim", call.Now() + Shop::Day);
    return Json::Object({{"drops", shop.Grant(product["daily"])}, {"next_claim", history["next_claim"]}});
}

void BuyEssence(Call& call)
{
    const int essence = call["qty"].AsInt();
    const double essencePerEmerald = call.Data().Constant("essence_conversion").DoubleOr(0);
    // A rate of at least 1 rules out division by zero and keeps the price no higher than the
    // amount of essence, so it fits an int.
    Require(essence >= 0 && essencePerEmerald >= 1);
    // Rounded up, so that a part of an emerald costs a whole one: 250 essence at 100 per emerald
    // costs 3.
    call.Me().Pay(ItemType::HardCurrency, static_cast<int>(std::ceil(essence / essencePerEmerald)));
    call.Me().Grant(ItemType::SoftCurrency, essence);
}

Json RefreshPrismShop(Call& call)
{
    Shop shop(call);
    const Json& current = shop.PrismShop();
    // The price is that of the present stock, so it is paid before the restock.
    call.Me().Pay(ItemType::HardCurrency, current["price"].AsInt());
    return shop.RestockPrismShop(current["p_count"].AsInt() + 1);
}

/// The request only names the item: its price and quantity are the shop's own. An offer that the player is still
/// looking at holds even when it has just expired.
Json BuyPrismShopItem(Call& call)
{
    // Searches the stored offers directly instead of asking Shop::PrismShop() for them first.
    Json* item = FindBy(call.Me().Section("prism_shop").Edit("products"), "_uid", call["_uid"]);
    Require(item, {"ID_ERROR_REFUSED", Status::NotFound});
    // Buying in bulk changes both sides together: the price comes from "price_multi" and the
    // quantity from a constant shared by all offers.
    const bool inBulk = call["multi"].AsBool();
    const Json& quantity = inBulk ? call.Data().Constant("prism_shop_multi_qty") : (*item)["value"];
    call.Me().Pay(ItemType::SoftCurrency, (*item)[inBulk ? "price_multi" : "price"].AsInt());
    call.Me().Grant((*item)["key"].AsString(), quantity.AsInt());
    item->Set("bought", true);
    return Shop(call).PrismShop();
}

Json Store(Call& call)
{
    Shop shop(call);
    return Json::Object({{"products", shop.Catalogue()}, {"prism_shop", shop.PrismShop()}});
}

const Route Routes[] = {
    {"/store", Store},
    {"/products", [](Call& call) { return Json::Object({{"products", Shop(call).Catalogue()}}); }},
    {"/products/buy", Buy},
    {"/products/essence", BuyEssence},
    {"/products/subscription/claim", ClaimSubscription},
    {"/products/timer/start", StartChestTimer},
    {"/products/chest/timer/buy", BuyTimedChest},
    {"/products/star-chest/claim", ClaimStarChest},
    {"/products/prism/get", [](Call& call) { return Shop(call).PrismShop(); }},
    {"/products/prism/refresh", RefreshPrismShop},
    {"/products/prism/item/buy", BuyPrismShopItem},
};

}  // namespace
}  // namespace sandbox
