#pragma once

#include "client/data/model/heroes/i_card.h"
#include "ui/screens/hub/store/cells/product_cell.h"

namespace UI {

/// A product of the event's shop. A single item appears as its own card, and is sold in the popup of its kind.
class EventStoreWidgetController : public ProductCell {
public:
    static void Describe(base::Type<EventStoreWidgetController>& type);

    void Refresh() override;
    /// A product that features nothing passes for one too.
    bool IsBundle() const { return _product->FeaturedItems.Count() != 1; }
    /// The single item as it is shown: the recipe of one of the player's heroes counts as that hero.
    Ptr<ProductDrop> GetProductTypeAndId() const;

    void OnBuyICard();
    void OnBuyCharacterItem();
    void OnBuyItem();

    Ref<SceneObject> BGImageBundle;

private:
    void OpenCheckout() override;

    void RefreshBundle();
    void RefreshSingleItem();

    Delegate<Ptr<IGenericProduct>> _onPurchaseGeneric;
    Ref<SceneObject> _cardObject;
    Ptr<ICard> _cardProduct;
    Consumables::Types _productType = {};
    int _productQty = 0;
};

}  // namespace UI

using UI::EventStoreWidgetController;
