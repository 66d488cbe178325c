/*
 * Maps drops, token counts and purchase answers to their data names, and gives a drop its icon and
 * texts. A drop holds no display data: each of these getters passes the drop itself to
 * `Consumables::FindByProduct` and forwards the question to the result. The lookup runs again on
 * every call, so nothing shown is kept in the drop.
 */
#include "client/data/model/store/product_drop.h"

#include "base/type.h"
#include "client/data/consumables.h"

namespace QEL::Client::Model {

void ProductDrop::Describe(base::Type<ProductDrop>& type)
{
    // `AsNumber` belongs to `Type` and `OmitEmpty` to `Key`, the field named just before each, so
    // their places in the chain matter.
    type.Field("type", &ProductDrop::Type)
        .AsNumber()
        .Field("key", &ProductDrop::Key)
        .OmitEmpty()
        .Field("value", &ProductDrop::Quantity)
        .Field("bonus", &ProductDrop::Bonus);
}

ProductDrop::ProductDrop(Consumables::Types type, std::string key, int quantity)
    : Type(type)
    , Key(std::move(key))
    , Quantity(quantity)
{
}

std::string ProductDrop::GetIcon() const
{
    return Consumables::FindByProduct(*this)->GetIcon();
}

std::string ProductDrop::GetLocalizedName() const
{
    return Consumables::FindByProduct(*this)->GetLocalizedName();
}

std::string ProductDrop::GetLocalizedDescription() const
{
    return Consumables::FindByProduct(*this)->GetLocalizedDescription();
}

void ProductTokens::Describe(base::Type<ProductTokens>& type)
{
    type.Field("inventory", &ProductTokens::Inventory)
        .Field("c", &ProductTokens::Count)
        .Field("e_at", &ProductTokens::ExpiresAt);
}

void ProductDropWrapper::Describe(base::Type<ProductDropWrapper>& type)
{
    type.Field("drops", &ProductDropWrapper::Drops)
        .Field("tokens", &ProductDropWrapper::Tokens)
        .Field("next_claim", &ProductDropWrapper::SubscriptionNextClaimAt)
        .Field("receipt_id", &ProductDropWrapper::receipt);
}

}  // namespace QEL::Client::Model
