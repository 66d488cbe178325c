#pragma once

#include "client/data/model/store/product.h"

namespace UI {

/// The window that offers more energy.
class IEnergyUpsellPopup {
public:
    virtual ~IEnergyUpsellPopup() = default;
    virtual void Init() = 0;
};

/// The window that shows one product, and leaves the buying to its opener.
class IStoreCheckoutPopup {
public:
    virtual ~IStoreCheckoutPopup() = default;
    virtual void Init(Ptr<Product> product, std::function<void(Ptr<Product>)> onPurchase) = 0;
};

}  // namespace UI
