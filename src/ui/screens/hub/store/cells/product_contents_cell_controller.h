#pragma once

#include "client/data/tables/store/catalog_data.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"
#include "ui/screens/hub/store/cells/item_pictures.h"

namespace engine {
class Text;
}

namespace UI {

class AbilityRarityGem;

/// One line of what a gacha pack may hold: cards of a rarity, or an item.
class ProductContentsCellController : public ScrollViewCell {
public:
    static void Describe(base::Type<ProductContentsCellController>& type);

    void Reset();
    void Init(const Ptr<ProductContents>& contents);

private:
    ItemPictures Pictures() const { return {_CharacterCell, _CardCell, _ItemCell}; }
    /// These show the picture, and give the words that go with it.
    std::string ShowRarity(int rarity, const ProductContents& contents);
    std::string ShowItem(const ProductContents& contents);

    Ref<AbilityRarityGem> _RarityIcon;
    Ref<CardCellWidget> _CardCell;
    Ref<CharacterCellWidget> _CharacterCell;
    Ref<ItemCellWidgetController> _ItemCell;
    Ref<engine::Text> _TopText;
    Ref<engine::Text> _BotText;
};

}  // namespace UI

using UI::ProductContentsCellController;
