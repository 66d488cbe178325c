#pragma once

#include "ui/battle/popups/i_store_popups.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;
class ItemCellWidgetController;
class StoreWidgetController;

/// The base of the popups that show one product above a buy button. The opener does the buying, and broadcasts how
/// it went; that closes the popup. Its template may lack any of the parts.
class StoreCheckoutInfoController : public WindowController, public IStoreCheckoutPopup {
public:
    using Purchase = std::function<void(Ptr<Product>)>;

    /// The two lines of one button.
    struct ButtonView {
        static void Describe(base::Type<ButtonView>& type);

        void Show(const std::string& top, const std::string& bottom) const;

        Ref<engine::Text> TopText;
        Ref<engine::Text> BotText;
    };

    static void Describe(base::Type<StoreCheckoutInfoController>& type);
    static void Open(std::string_view path, const Ptr<Product>& product, Purchase onPurchase);
    /// Opens the popup for a bundle or for a single item, as the product needs.
    static void Open(const Ptr<Product>& product, Purchase onPurchase);

    void Init(Ptr<Product> product, Purchase onPurchase) override;
    virtual void SetupCard();
    virtual void SetupPopup();
    virtual void OnClickBuy();
    virtual void OnPurchaseSuccessfull() { Close(); }
    virtual void OnPurchaseFailed() { Close(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Shows the one buy button, in place of the pair.
    void ShowBuyButton(const std::string& label);
    /// Says how many of the item the player has; an empty item hides the line.
    void ShowOwned(const Ptr<IConsumable>& item, const std::string& count);

    Ref<StoreWidgetController> _StoreWidget;
    Ref<engine::Text> _ButtonText;
    Ref<ButtonBaseController> _BuyButton;
    Ref<engine::Text> _InventoryText;
    Ref<SceneObject> _ButtonsGroup;
    ButtonView _BuyOnceButton;
    ButtonView _BuyMultiButton;
    Ref<engine::Text> _BuyMultiSaleTagText;
    Ref<ItemCellWidgetController> _ItemCellWidget;

    Ptr<Product> _product;
    Purchase _onPurchase;

private:
    std::string OwnedCount() const;
};

}  // namespace UI

using UI::StoreCheckoutInfoController;
