#pragma once

#include "client/data/model/store/i_generic_product.h"
#include "client/data/model/store/product_drop.h"

namespace QEL::Client::Gamedata {
struct CatalogData;
}

namespace QEL::Client::Model {

/// What the device's store says of a product that costs real money.
struct ProductInfo {
    static void Describe(base::Type<ProductInfo>& type);

    std::string id;
    std::string locTitle;
    std::string locDesc;
    std::string price;  ///< As the player should read it.
    float price_val = 0;
    std::string currency;
};

/// A product of the store. Times are UTC seconds.
class Product : public base::Object, public IGenericProduct {
public:
    static void Describe(base::Type<Product>& type);

    bool IsIAP() const { return CurrencyType == Consumables::Types::InAppPurchase; }
    int FreeTokens() const { return Tokens ? Tokens->Total() : 0; }
    bool IsSubscriptionActive() const;
    /// Whole days, so 0 on the last one.
    int SubscriptionDaysRemaining() const;
    Ptr<Gamedata::CatalogData> GetCatalogData() const;

    std::string GenericProductID() const override { return ID; }
    float GenericProductPrice() const override { return Price; }
    std::string ItemID() const override;
    Consumables::Types GenericProductCurrencyType() const override { return CurrencyType; }
    Consumables::Types GenericProductConsumableType() const override;
    Ptr<IConsumable> GenericProductGetConsumble() override { return FirstItem(); }

    std::string ID;
    std::string Name;
    std::string Description;
    Consumables::Types CurrencyType = {};
    float Price = 0;
    bool Gacha = false;
    bool OneTimeOnly = false;
    int TotalDrops = 0;
    bool Prism = false;
    int PrismRefresh = 0;
    bool ClubCard = false;
    int ClubCardDays = 0;
    std::string ProductBundleId;  ///< Its id in the device's store.
    List<Ptr<ProductDrop>> FeaturedItems;
    Ptr<ProductTokens> Tokens;
    int TokenRefresh = 0;
    int ExpiresAt = 0;
    std::string Category;
    std::string RecipeName;  ///< The item that counts as a token.
    int SubscriptionExpiresAt = 0;
    int SubscriptionNextClaimAt = 0;
    Ptr<Model::ProductInfo> ProductInfo;

private:
    Ptr<ProductDrop> FirstItem() const { return FeaturedItems.IsEmpty() ? nullptr : FeaturedItems.front(); }
};

/// The answer that lists the store's products.
struct ProductWrapper {
    static void Describe(base::Type<ProductWrapper>& type);

    std::optional<List<Ptr<Product>>> Products;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::Product;
using QEL::Client::Model::ProductInfo;
using QEL::Client::Model::ProductWrapper;
