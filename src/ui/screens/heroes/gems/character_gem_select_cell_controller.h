/*
 * Keeps one gem and the callback that hands it back to the picker when the cell is tapped.
 */
#pragma once

#include "client/data/model/store/inventory.h"
#include "client/data/tables/store/gem_data.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Text;
}

namespace UI {

class ButtonBaseController;
class TreasureSummaryWidgetController;

/// An owned gem in the picker, with the price of socketing it.
class CharacterGemSelectCellController : public ScrollViewCell {
public:
    using SelectAction = std::function<void(Ptr<GemData>)>;

    static void Describe(base::Type<CharacterGemSelectCellController>& type);

    void Init(const Ptr<InventoryItem>& item, const Ptr<GemData>& gem, SelectAction onSelect);
    // Needs a callback from Init first: an empty std::function throws when called.
    void OnEquip() { _onSelect(_gem); }

    Ref<ButtonBaseController> EquipButton;
    Ref<engine::Text> Cost;
    Ref<SceneObject> CardContainer;

private:
    // Outlives a single Init, which refills it for the next gem.
    Ref<TreasureSummaryWidgetController> _card;
    Ptr<GemData> _gem;
    SelectAction _onSelect;
};

}  // namespace UI
