/*
 * Keeps one stack and the quantity chosen from it, and turns button taps into a sale. `Init` must
 * come first, since the handlers and `Refresh` read the stack it stores. The three quantity
 * handlers share one clamping step, so they may pass a number that is out of range.
 */
#pragma once

#include "client/data/model/store/inventory.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;

/// Sells some of a stack for essence, after asking once more.
class InventorySellPopupController : public WindowController {
public:
    static void Describe(base::Type<InventorySellPopupController>& type);

    void Init(const Ptr<InventoryItem>& item);
    void Refresh() override;
    void OnIncrease() { Choose(_toSell + 1); }
    void OnDecrease() { Choose(_toSell - 1); }
    void OnAllSelected() { Choose(_data->Quantity); }
    void OnClick();
    void OnConfirmSellItems();
    void OnCancelSellItems();

    Ref<engine::Text> Title;
    Ref<engine::Text> Description;
    Ref<engine::Text> Amount;
    Ref<engine::Text> EssenceValue;
    Ref<ButtonBaseController> UpButton;
    Ref<ButtonBaseController> DownButton;
    Ref<ButtonBaseController> AllButton;
    Ref<SceneObject> CardContainer;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Choose(int quantity);
    void OnSold();

    Ptr<InventoryItem> _data;
    // Starts at 1 and is changed by `Choose` alone, which never sets it below 1.
    int _toSell = 1;
};

}  // namespace UI
