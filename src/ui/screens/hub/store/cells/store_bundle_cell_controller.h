/*
 * Declares a list cell that hands its three kinds of picture to a shared helper and adds a
 * caption.
 */
#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"
#include "ui/screens/hub/store/cells/item_pictures.h"

namespace engine {
class Text;
}

namespace UI {

/// One item of a bundle.
class StoreBundleCellController : public ScrollViewCell {
public:
    static void Describe(base::Type<StoreBundleCellController>& type);

    void Reset();
    // `showQuantity` governs the count on the picture only, not the one in `ItemName`.
    void Init(const Ptr<IConsumable>& item, bool showQuantity);

    Ref<engine::Text> ItemName;
    Ref<CharacterCellWidget> CharacterCell;
    Ref<ItemCellWidgetController> ItemCell;
    Ref<CardCellWidget> CardCell;

private:
    ItemPictures Pictures() const { return {CharacterCell, CardCell, ItemCell}; }
};

}  // namespace UI

using UI::StoreBundleCellController;
