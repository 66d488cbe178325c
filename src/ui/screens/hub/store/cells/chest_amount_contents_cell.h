#pragma once

#include "client/data/model/store/product_drop.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class AbilityRarityGem;

/// One line of what a chest or a pack holds: so much of a currency, or so many cards of a rarity.
class ChestAmountContentsCell : public ScrollViewCell {
public:
    struct Config {
        Consumables::Types ConsumableType = Consumables::Types::SoftCurrency;
        int Rarity = -1;  ///< Above 0, the line is about cards.
        std::string Title;
        std::string Amount;
    };

    static void Describe(base::Type<ChestAmountContentsCell>& type);
    /// Sums up the drops: the range of the essence and of the emeralds, then the cards from the lowest rarity up.
    static List<Config> LinesOf(const List<Ptr<ProductDrop>>& drops);
    /// "50-200", or "150" when both are the same.
    static std::string FormatCurrencyAmount(int min, int max);

    void Init(const Config& config);

    Ref<engine::Image> CurrencyIcon;
    Ref<AbilityRarityGem> RarityIcon;
    Ref<engine::Text> HeaderText;
    Ref<engine::Text> AmountText;
};

}  // namespace UI

using UI::ChestAmountContentsCell;
