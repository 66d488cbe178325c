/*
 * Binds the prism shop and its offers to their wire names; an offer adds price and purchase state
 * to the drop it inherits.
 */
#include "client/data/model/store/prism_shop.h"

#include "base/type.h"

namespace QEL::Client::Model {

void PrismShopItem::Describe(base::Type<PrismShopItem>& type)
{
    // "_uid" fills the numeric ID, whereas GenericProductID() returns the inherited Key.
    type.Base<ProductDrop>()
        .Field("_uid", &PrismShopItem::ID)
        .Field("price", &PrismShopItem::Price)
        .Field("bought", &PrismShopItem::Bought)
        .Field("price_multi", &PrismShopItem::PriceMulti)
        .Field("multi", &PrismShopItem::BuyMulti);
}

void PrismShop::Describe(base::Type<PrismShop>& type)
{
    // "price" here is the cost of a refresh, not of an offer.
    type.Field("_pid", &PrismShop::ID)
        .Field("expires_at", &PrismShop::ExpiresAt)
        .Field("p_count", &PrismShop::RefreshCount)
        .Field("products", &PrismShop::Products)
        .Field("price", &PrismShop::RefreshPrice);
}

}  // namespace QEL::Client::Model
