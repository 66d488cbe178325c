#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// What the caller can buy. A `product` is a row of the "products" table.
class Shop {
public:
    static constexpr int Hour = 60 * 60;
    static constexpr int Day = 24 * Hour;

    explicit Shop(Call& call);

    /// Refuses the request when there is no such product.
    const Json& Product(const Json& id) const;
    /// The products that are still on offer, as the client reads them.
    Json Catalogue() const;
    /// The player's own record of a product: how often it was bought, and its timers.
    Json& History(const Json& product) const;
    bool IsSoldOut(const Json& product) const;
    bool HasFreeToken(const Json& product) const;
    Json Tokens(const Json& product) const;

    /// Grants what the product holds, and makes the answer that tells of it. It takes no payment.
    Json Deliver(const Json& product);
    /// Grants {k, v} pairs, and returns them as drops. Emeralds that were bought are counted apart.
    Json Grant(const Json& pairs, bool forRealMoney = false);

    /// Restocked first when it has expired.
    Json& PrismShop();
    /// New items, for what is left of the day.
    Json& RestockPrismShop(int paidRefreshes);

private:
    Json Listing(const Json& product) const;
    /// The pairs that the store shows. A gacha pack shows all that its pool can give.
    Json Featured(const Json& product) const;
    Json Drop(const Json& pair) const;

    Call& _call;
    Player& _me;
    const GameData& _data;
};

}  // namespace sandbox
