/*
 * Fills one row of a list of possible contents: a heading, a picture and a caption. Init clears
 * the row, then reads a numeric id as a card rarity and any other id as an item's key. ShowRarity
 * or ShowItem turns on the matching picture and returns the words, which Init writes to the lower
 * text, through the entry's own format if it has one.
 */
#include "ui/screens/hub/store/cells/product_contents_cell_controller.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/type.h"
#include "client/data/consumables.h"
#include "client/data/localization/localize.h"
#include "engine/ui/text.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/cards/ability_ui_helper.h"
#include "ui/battle/heroes/character_cell_widget.h"
#include "ui/battle/rewards/card_cell_widget.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"

namespace UI {

void ProductContentsCellController::Describe(base::Type<ProductContentsCellController>& type)
{
    using Self = ProductContentsCellController;
    type.Base<ScrollViewCell>()
        .Field("_RarityIcon", &Self::_RarityIcon)
        .Field("_CardCell", &Self::_CardCell)
        .Field("_CharacterCell", &Self::_CharacterCell)
        .Field("_ItemCell", &Self::_ItemCell)
        .Field("_TopText", &Self::_TopText)
        .Field("_BotText", &Self::_BotText);
}

// Init turns on only the picture it needs, so a reused row would keep the last entry's picture
// without this.
void ProductContentsCellController::Reset()
{
    _RarityIcon->Object()->SetActive(false);
    Pictures().Hide();
    _CardCell->ToggleLabel(false);
    _CharacterCell->ToggleLabel(false);
}

void ProductContentsCellController::Init(const Ptr<ProductContents>& contents)
{
    Reset();
    _TopText->SetText(Localize(contents->TypeLocId.empty() ? "ID_PRODUCT_CHANCE_OF" : contents->TypeLocId));
    // An id of "3" is taken as rarity 3, so an item whose key is a bare number cannot be listed
    // here.
    const std::optional<int> rarity = base::ParseInt(contents->Id);
    const std::string words = rarity ? ShowRarity(*rarity, *contents) : ShowItem(*contents);
    _BotText->SetText(contents->LocFormat.empty() ? words : Format(Localize(contents->LocFormat), words));
}

std::string ProductContentsCellController::ShowRarity(int rarity, const ProductContents& contents)
{
    _RarityIcon->Object()->SetActive(true);
    _RarityIcon->Init(rarity);
    const std::string count = "x" + contents.Value;
    // A format names the cards in its own words.
    return contents.LocFormat.empty() ? count + " " + AbilityUIHelper::GetLocalizedRarity(rarity, ICardType::ABILITY)
                                      : count;
}

std::string ProductContentsCellController::ShowItem(const ProductContents& contents)
{
    const Ptr<IConsumable> item = Consumables::FindItemByKey(contents.Id);
    // With an unknown key the row stays without a picture and shows the raw key.
    if (!item)
        return contents.Id;

    // A value such as "50-200" is no count.
    const std::optional<int> count = contents.Value.empty() ? 1 : base::ParseInt(contents.Value);
    Pictures().Show(item, {.Quantity = count.value_or(ItemCellWidgetController::OwnQuantity)});
    // Only currencies carry their amount in the caption: "500" gives "x500" and the name, "50-200"
    // gives "x50-200", and an empty value gives "x1".
    if (!Consumables::IsCurrency(item))
        return item->GetLocalizedName();
    return Format("x{0} {1}", count ? std::to_string(*count) : contents.Value, item->GetLocalizedName());
}

}  // namespace UI
