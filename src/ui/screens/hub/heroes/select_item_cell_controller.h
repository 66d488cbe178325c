#pragma once

#include "client/data/model/store/inventory.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

#include <functional>

namespace UI {

class ButtonBaseController;
class TreasureSummaryWidgetController;

/// An item of the inventory as a card, with a button that chooses it.
class SelectItemCellController : public ScrollViewCell {
public:
    using SelectAction = std::function<void(Ptr<InventoryItem>)>;

    static void Describe(base::Type<SelectItemCellController>& type);

    /// The cell keeps the kind of card that its first item asked for.
    void Init(const Ptr<InventoryItem>& item, SelectAction onSelect);
    void OnSelect();

    Ref<ButtonBaseController> SelectButton;
    Ref<SceneObject> CardContainer;

private:
    Ref<TreasureSummaryWidgetController> _controller;
    Ptr<InventoryItem> _item;
    SelectAction _onSelect;
};

}  // namespace UI

using UI::SelectItemCellController;
