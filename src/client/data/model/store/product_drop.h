#pragma once

#include "base/describe.h"
#include "client/data/i_consumable.h"

namespace QEL::Client::Model {

/// One thing that a product or a reward gives. It looks like the row of its key or, without one, of its type.
class ProductDrop : public base::Object, public IConsumable {
public:
    static void Describe(base::Type<ProductDrop>& type);

    ProductDrop() = default;
    ProductDrop(Consumables::Types type, std::string key, int quantity);

    std::string GetID() const override { return Key; }
    Consumables::Types ConsumableType() const override { return Type; }
    std::string GetIcon() const override;
    int GetQuantity() const override { return Quantity; }
    std::string GetLocalizedName() const override;
    std::string GetLocalizedDescription() const override;
    int GetSellValue() const override { return 0; }

    Consumables::Types Type = {};
    std::string Key;
    int Quantity = 0;
    int Bonus = 0;
};

/// The free pulls of a product.
struct ProductTokens {
    static void Describe(base::Type<ProductTokens>& type);

    int Total() const { return Inventory + Count; }

    int Inventory = 0;  ///< Those held as the product's recipe item.
    int Count = 0;
    int64_t ExpiresAt = 0;
};

/// The answer to a purchase or a claim.
struct ProductDropWrapper {
    static void Describe(base::Type<ProductDropWrapper>& type);

    List<Ptr<ProductDrop>> Drops;
    Ptr<ProductTokens> Tokens;
    int SubscriptionNextClaimAt = 0;
    std::string receipt;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::ProductDrop;
using QEL::Client::Model::ProductDropWrapper;
using QEL::Client::Model::ProductTokens;
