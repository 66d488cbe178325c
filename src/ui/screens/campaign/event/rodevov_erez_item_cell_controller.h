#pragma once

#include "client/data/model/store/inventory.h"
#include "client/data/tables/store/item_data.h"
#include "ui/framework/widgets/buttons/checkbox_widget_controller.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;
class TreasureSummaryWidgetController;

/// One potion of Zudazov Ariv in the potion select: how many are held, a box to take one along, or a way to buy one.
class RodevovErezItemCellController : public ScrollViewCell {
public:
    using ItemCallback = std::function<void(Ptr<ItemData>)>;

    static void Describe(base::Type<RodevovErezItemCellController>& type);

    void Init(const Ptr<InventoryItem>& inventoryItem, const Ptr<ItemData>& item, bool isSelected, bool isUsable,
        ItemCallback onToggle, ItemCallback onBuy);
    void OnToggle();
    void OnBuy();

    Ref<SceneObject> UseButtonParent;
    Ref<SceneObject> BuyButtonParent;
    Ref<ButtonBaseController> UseButton;
    Ref<ButtonBaseController> BuyButton;
    Ref<engine::Text> Cost;
    /// The potion's name and what it does.
    Ref<engine::Text> Name;
    Ref<engine::Text> Status;
    Ref<TreasureSummaryWidgetController> _controller;
    Ref<CheckboxWidgetController> _checkBox;

private:
    Ptr<ItemData> _item;
    ItemCallback _onToggle;
    ItemCallback _onBuy;
    bool _selected = false;
};

}  // namespace UI

using UI::RodevovErezItemCellController;
