#pragma once

#include "base/delegate.h"
#include "client/data/model/store/prism_shop.h"
#include "ui/screens/hub/store/checkout/store_checkout_info_controller.h"

namespace UI {

class CurrencyBoxWidget;

/// Sells one item: a product as the store's cell shows it, or else as the item's own card. For an item of the prism
/// shop it offers one or many, and stays open after a purchase.
class StoreItemInfoController : public StoreCheckoutInfoController {
public:
    using PrismPurchase = Delegate<Ptr<PrismShopItem>>;
    using GenericPurchase = Delegate<Ptr<IGenericProduct>>;
    using StoreCheckoutInfoController::Init;

    static void Describe(base::Type<StoreItemInfoController>& type);

    void Init(const Ptr<PrismShopItem>& prismShopItem, PrismPurchase onPurchase, PrismPurchase onPurchaseMultiple);
    /// `displayPrice` adds the player's balance of the product's currency.
    void Init(const Ptr<IGenericProduct>& genericProduct, GenericPurchase onPurchase, bool displayPrice);

    void SetupCard() override;
    void OnClickBuy() override;
    void OnBuyMultiple() { _purchaseMultiplePrism(_prismShopProduct); }
    void OnPurchaseSuccessfull() override { OnPurchaseEnded(); }
    void OnPurchaseFailed() override { OnPurchaseEnded(); }
    /// Shows the prism shop's item again, as the shop now has it.
    void OnProductsUpdated();

    Ref<CurrencyBoxWidget> currencyWidget;

private:
    void Show(const Ptr<IGenericProduct>& product);
    void SetupPrismCard();
    void SetupPrismInfo();
    int OwnedCount() const;
    void OnPurchaseEnded();

    Ref<SceneObject> _CardContainer;

    Ptr<PrismShopItem> _prismShopProduct;
    PrismPurchase _purchasePrism;
    PrismPurchase _purchaseMultiplePrism;
    GenericPurchase _purchaseGeneric;
    Ptr<IGenericProduct> _genericProduct;
    Ptr<IConsumable> _consumable;
};

}  // namespace UI

using UI::StoreItemInfoController;
