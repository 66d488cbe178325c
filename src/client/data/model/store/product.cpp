/*
 * Binds store products to their wire names and answers what the store needs to know about them.
 * Subscription questions compare the stored expiry with the server's time, not the device's. Item
 * questions go through the product's first item and have a fallback for a product without one.
 */
#include "client/data/model/store/product.h"

#include "base/numbers.h"
#include "base/type.h"
#include "client/data/constants/time_constants.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/store/catalog_data.h"

namespace QEL::Client::Model {

void ProductInfo::Describe(base::Type<ProductInfo>& type)
{
    // Mind the names: "product_price" fills price, while "price" fills price_val.
    type.Field("id", &ProductInfo::id)
        .Field("product_locTitle", &ProductInfo::locTitle)
        .Field("product_locDesc", &ProductInfo::locDesc)
        .Field("product_price", &ProductInfo::price)
        .Field("price", &ProductInfo::price_val)
        .Field("price_currency_code", &ProductInfo::currency);
}

void Product::Describe(base::Type<Product>& type)
{
    // AsNumber follows "currencyType" and applies to that field, so keep the two together when
    // adding others.
    type.Field("_id", &Product::ID)
        .Field("name", &Product::Name)
        .Field("desc", &Product::Description)
        .Field("currencyType", &Product::CurrencyType)
        .AsNumber()
        .Field("price", &Product::Price)
        .Field("gacha", &Product::Gacha)
        .Field("one_time_only", &Product::OneTimeOnly)
        .Field("tot_drops", &Product::TotalDrops)
        .Field("prism", &Product::Prism)
        .Field("prism_refresh", &Product::PrismRefresh)
        .Field("club", &Product::ClubCard)
        .Field("club_card_days", &Product::ClubCardDays)
        .Field("bundle_id", &Product::ProductBundleId)
        .Field("items", &Product::FeaturedItems)
        .Field("tokens", &Product::Tokens)
        .Field("token_refresh", &Product::TokenRefresh)
        .Field("expires", &Product::ExpiresAt)
        .Field("category", &Product::Category)
        .Field("recipe_name", &Product::RecipeName)
        .Field("sub_exp_at", &Product::SubscriptionExpiresAt)
        .Field("sub_next_claim", &Product::SubscriptionNextClaimAt);
}

bool Product::IsSubscriptionActive() const
{
    // At the exact moment of expiry the subscription no longer counts as active.
    return CurrentPlayer::ServerTime() < SubscriptionExpiresAt;
}

int Product::SubscriptionDaysRemaining() const
{
    const double secondsLeft = SubscriptionExpiresAt - CurrentPlayer::ServerTime();
    // There is no lower bound: with two and a half days left the quotient is 2.5, and half a day
    // after expiry it is -0.5. Check IsSubscriptionActive first where a negative time makes no
    // sense.
    return base::ToInt(secondsLeft / ConstantsManager::TimeConstants::SECONDS_IN_DAY);
}

Ptr<CatalogData> Product::GetCatalogData() const
{
    return Tables()->Catalog->FindByProductId(ID);
}

std::string Product::ItemID() const
{
    const auto item = FirstItem();
    return item ? item->Key : "";
}

Consumables::Types Product::GenericProductConsumableType() const
{
    const auto item = FirstItem();
    // Ability is also a real type, so this result alone does not tell that the product has no
    // item; ItemID() is empty in that case.
    return item ? item->Type : Consumables::Types::Ability;
}

void ProductWrapper::Describe(base::Type<ProductWrapper>& type)
{
    type.Field("products", &ProductWrapper::Products);
}

}  // namespace QEL::Client::Model
