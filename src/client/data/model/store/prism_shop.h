#pragma once

#include "client/data/model/store/i_generic_product.h"
#include "client/data/model/store/product_drop.h"

namespace QEL::Client::Model {

/// One offer of the prism shop. It is also the body of the request that buys it.
class PrismShopItem : public ProductDrop, public IGenericProduct {
public:
    static void Describe(base::Type<PrismShopItem>& type);

    std::string GenericProductID() const override { return Key; }
    float GenericProductPrice() const override { return static_cast<float>(Price); }
    std::string ItemID() const override { return Key; }
    Consumables::Types GenericProductCurrencyType() const override { return Consumables::Types::PrismCurrency; }
    Consumables::Types GenericProductConsumableType() const override { return Type; }
    Ptr<IConsumable> GenericProductGetConsumble() override { return this; }

    int ID = 0;
    int Price = 0;
    bool Bought = false;
    int PriceMulti = 0;
    bool BuyMulti = false;
};

/// What the prism shop offers until it restocks.
struct PrismShop {
    static void Describe(base::Type<PrismShop>& type);

    std::string ID;
    int64_t ExpiresAt = 0;
    int RefreshCount = 0;
    List<Ptr<PrismShopItem>> Products;
    int RefreshPrice = 0;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::PrismShop;
using QEL::Client::Model::PrismShopItem;
