#pragma once

#include "base/delegate.h"
#include "client/data/model/heroes/i_card.h"
#include "client/data/model/store/prism_shop.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Text;
}

namespace UI {

/// An item of the prism shop: its card and its price. A tap opens the popup that sells one or many.
class PrismWidgetController : public ScrollViewCell {
public:
    using Purchase = Delegate<Ptr<PrismShopItem>>;

    static void Describe(base::Type<PrismWidgetController>& type);

    /// Whether the open card popup sells something that this shop does not.
    static bool IsCardPopupStale(const Ptr<PrismShop>& shop);
    static void CloseCardPopup();
    static void CloseItemPopup();

    void Init(const Ptr<PrismShopItem>& item, Purchase onPurchase, Purchase onPurchaseMultiple);
    /// Also brings an open popup of its card up to date.
    void Refresh();
    void OnPurchase();

    Ref<SceneObject> CardContainer;
    Ref<engine::Text> Price;

private:
    void OpenCardPopup() const;
    void OpenItemPopup() const;

    Ptr<PrismShopItem> _product;
    Purchase _onPurchase;
    Purchase _onPurchaseMultiple;
    Ref<SceneObject> _cardObject;
    /// Empty unless the item is an ability or a companion.
    Ptr<ICard> _cardProduct;
};

}  // namespace UI

using UI::PrismWidgetController;
