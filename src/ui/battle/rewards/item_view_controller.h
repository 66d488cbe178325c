#pragma once

#include "progression/chests/treasure_config.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

class ItemCellWidgetController;
class TreasureSummaryWidgetController;

/// Shows one item as a large card, with how many of it the player owns.
class ItemViewController : public WindowController {
public:
    static void Describe(base::Type<ItemViewController>& type);

    void Init(const Ptr<IConsumable>& consumable, bool hideExtras, bool showQuantity);
    /// These show a copy of the given card.
    void Init(const Ptr<TreasureConfig>& treasure, const Ref<TreasureSummaryWidgetController>& widget);
    void Init(const Ptr<IConsumable>& consumable, const Ref<TreasureSummaryWidgetController>& widget);

private:
    void ShowCard(const Ref<TreasureSummaryWidgetController>& source);
    Ref<TreasureSummaryWidgetController> CreateCard() const;
    void ShowOwnedAmount();

    Ref<SceneObject> _CardContainer;
    Ref<SceneObject> _InventoryObject;
    Ref<engine::Text> _InventoryCount;
    Ref<ItemCellWidgetController> _ItemCell;
    Ref<engine::Animator> _Animator;
    Ptr<TreasureConfig> _treasure;
    Ref<TreasureSummaryWidgetController> _widget;
};

}  // namespace UI

using UI::ItemViewController;
