/*
 * Turns product rows into listings for the store and into goods for the player. A listing joins
 * the row with the player's own History of it, and Deliver writes to that same History before it
 * draws from pools and grants, so the tokens in its answer are up to date. Drop gives pairs one
 * shape in listings, grants and the prism shop. Expiry times are whole multiples of a period since
 * 1970, taken from the server's clock.
 */
#include "sandbox/shop.h"

#include "sandbox/drop_pools.h"
#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"

namespace sandbox {
namespace {

constexpr size_t PrismShopItems = 6;
/// A pool may hold fewer different things than the shop has room for.
constexpr int MostPrismShopDraws = 50;

}  // namespace

Shop::Shop(Call& call)
    : _call(call)
    , _me(call.Me())
    , _data(call.Data())
{
}

const Json& Shop::Product(const Json& id) const
{
    const Json& product = _data.Row("products", id);
    Require(!product.IsNull(), {"ID_ERROR_REFUSED", Status::NotFound});
    return product;
}

Json Shop::Catalogue() const
{
    Json products = Json::Array();
    for (const Json& product : _data.Rows("products")) {
        // A receipt can only be sent for a listed product, so one that is sold out is merely hidden.
        Json& listing = products.Add(Listing(product));
        if (IsSoldOut(product))
            listing.Set("category", "HIDDEN");
    }
    return products;
}

Json Shop::Listing(const Json& product) const
{
    Json listing = Only(product,
        {"category", "currencyType", "price", "bundle_id", "one_time_only", "recipe_name", "token_refresh",
            "club_card_days"});
    listing.Set("_id", product["id"]);
    listing.Set("gacha", product["category"] == "GACHA");
    listing.Set("club", product.Has("club_card_days"));
    // A pool counts as one drop, however many outcomes it has, because Deliver draws once for each
    // entry of `draws`.
    listing.Set("tot_drops", product["drops"].Size() + product["draws"].Size());
    listing.Set("tokens", Tokens(product));
    listing.Set("sub_exp_at", History(product)["subscribed_until"].Int64Or(0));
    listing.Set("sub_next_claim", History(product)["next_claim"].Int64Or(0));
    // The next multiple of the period since 1970, so it is the same for every player. With 7 days
    // the period is 604800, and at time 1000000 the result is (1 + 1) * 604800 = 1209600. Exactly
    // on a boundary, a whole period remains.
    if (const int period = product["renews_days"].IntOr(0) * Day; period > 0)
        listing.Set("expires", (_call.Now() / period + 1) * period);
    Json& items = listing.Set("items", Json::Array());
    const Json featured = Featured(product);
    for (const Json& pair : featured.Items())
        items.Add(Drop(pair));
    return listing;
}

// The row's own `featured` list wins. Of several pools, only the first is shown.
Json Shop::Featured(const Json& product) const
{
    if (product.Has("featured"))
        return product["featured"];
    const bool showsPool = product["category"] == "GACHA" && product["draws"].Size() > 0;
    return showsPool ? OutcomesOfPool(_data, product["draws"][0]) : product["drops"];
}

// Const for the Shop only: Deliver writes to the player's record through this reference.
Json& Shop::History(const Json& product) const
{
    return _me.Section("products").Edit(product["id"].AsString());
}

bool Shop::IsSoldOut(const Json& product) const
{
    return product["one_time_only"].BoolOr(false) && History(product)["bought"].IntOr(0) > 0;
}

// Without a record `free_at` counts as 0, so the first token is free at once.
bool Shop::HasFreeToken(const Json& product) const
{
    return product.Has("free_hours") && History(product)["free_at"].Int64Or(0) <= _call.Now();
}

Json Shop::Tokens(const Json& product) const
{
    const int64_t freeAt = HasFreeToken(product) ? 0 : History(product)["free_at"].Int64Or(0);
    return Json::Object({{"inventory", product.Has("recipe_name") ? _me.Count(product["recipe_name"].AsString()) : 0},
        {"c", HasFreeToken(product) ? 1 : 0}, {"e_at", freeAt}});
}

Json Shop::Deliver(const Json& product)
{
    Json& history = History(product);
    Increase(history, "bought", 1);
    // Counts from the later of now and the present end, so an early renewal loses nothing: with 3
    // days left, a 30-day card ends in 33 days. A lapsed card starts from now.
    if (const int days = product["club_card_days"].IntOr(0); days > 0)
        history.Set("subscribed_until", std::max(history["subscribed_until"].Int64Or(0), _call.Now()) + days * Day);

    Json pairs = product["drops"];
    for (const Json& pool : product["draws"].Items())
        pairs.Add(DrawFromPool(_data, pool));
    const Json drops = Grant(pairs, product.Has("bundle_id"));
    return Json::Object({{"drops", drops}, {"tokens", Tokens(product)}});
}

Json Shop::Grant(const Json& pairs, bool forRealMoney)
{
    Json drops = Json::Array();
    for (const Json& pair : pairs.Items()) {
        const std::string& key = pair["k"].AsString();
        // Hard currency from a real-money bundle is added to the `iap` stat instead of going
        // through the player's Grant. The drop reported is the same either way.
        if (forRealMoney && _me.TypeOf(key) == ItemType::HardCurrency)
            Increase(_me.Stat(), "iap", pair["v"].AsInt());
        else
            _me.Grant(key, pair["v"].AsInt());
        drops.Add(Drop(pair));
    }
    return drops;
}

Json Shop::Drop(const Json& pair) const
{
    const auto type = static_cast<int>(_me.TypeOf(pair["k"].AsString()));
    return Json::Object({{"type", type}, {"key", pair["k"]}, {"value", pair["v"]}, {"bonus", pair["bonus"].IntOr(0)}});
}

Json& Shop::PrismShop()
{
    Json& shop = _me.Section("prism_shop");
    // A player without a shop reads as expired at 0, so the first visit stocks it, at the unraised
    // refresh price.
    return shop["expires_at"].Int64Or(0) > _call.Now() ? shop : RestockPrismShop(0);
}

Json& Shop::RestockPrismShop(int paidRefreshes)
{
    const int bulk = _data.Constant("prism_shop_multi_qty").AsInt();
    const int bulkPercent = 100 - _data.Constant("prism_shop_multi_discount_percentage").AsInt();
    Json items = Json::Array();
    // A duplicate is skipped but uses up a draw. A pool of 4 different things thus ends with 4
    // items after all 50 draws.
    for (int draw = 0; draw < MostPrismShopDraws && items.Size() < PrismShopItems; ++draw) {
        const Json entry = DrawFromPool(_data, "prism_shop");
        if (FindBy(items, "key", entry["k"]))
            continue;
        Json& item = items.Add(Drop(entry));
        item.Set("_uid", _call.Documents().NextNumber("prism_shop_item"));
        item.Set("price", entry["price"]);
        // Multiplies before it divides, and drops the fraction: price 3, quantity 5 and 10 percent
        // off give 3 * 5 * 90 / 100 = 13.
        item.Set("price_multi", entry["price"].AsInt() * bulk * bulkPercent / 100);
        item.Set("bought", false);
    }
    // Rises by the base price with each paid refresh: from a base of 10, two refreshes make the
    // next cost 30.
    const int price = _data.Constant("prism_shop_refresh_price").AsInt() * (paidRefreshes + 1);
    return _me.Section("prism_shop")
        = Json::Object({{"_pid", "prism_shop"}, {"expires_at", (_call.Now() / Day + 1) * Day},
            {"p_count", paidRefreshes}, {"products", items}, {"price", price}});
}

}  // namespace sandbox
