#pragma once

#include "base/ptr.h"
#include "client/data/i_consumable.h"

namespace QEL::Client::Model {

/// Something to buy, in the store or in the prism shop.
class IGenericProduct {
public:
    virtual ~IGenericProduct() = default;

    virtual std::string GenericProductID() const = 0;
    virtual float GenericProductPrice() const = 0;
    /// The key of the item that it sells.
    virtual std::string ItemID() const = 0;
    virtual Consumables::Types GenericProductCurrencyType() const = 0;
    virtual Consumables::Types GenericProductConsumableType() const = 0;
    virtual Ptr<IConsumable> GenericProductGetConsumble() = 0;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::IGenericProduct;
