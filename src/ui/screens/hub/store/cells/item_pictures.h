#pragma once

#include "base/ref.h"
#include "client/data/i_consumable.h"

namespace UI {

class CardCellWidget;
class CharacterCellWidget;
class ItemCellWidgetController;

/// The three small cells of which a line of contents shows the one that suits its item. Each may be absent.
struct ItemPictures {
    struct Options {
        int Quantity = 0;
        bool ShowQuantity = false;
        bool HideExtras = false;
    };

    void Hide() const;
    void Show(const Ptr<IConsumable>& item, const Options& options) const;

    Ref<CharacterCellWidget> Hero;
    Ref<CardCellWidget> Card;
    Ref<ItemCellWidgetController> Item;
};

}  // namespace UI
