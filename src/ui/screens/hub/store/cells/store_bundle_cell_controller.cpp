/*
 * Shows one item as a picture with an optional caption. Init clears the pictures left from the
 * last item, lets the shared picture set draw the new one, then adjusts the card's label and
 * writes the name.
 */
#include "ui/screens/hub/store/cells/store_bundle_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "engine/ui/text.h"
#include "ui/battle/heroes/character_cell_widget.h"
#include "ui/battle/rewards/card_cell_widget.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"

namespace UI {

void StoreBundleCellController::Describe(base::Type<StoreBundleCellController>& type)
{
    type.Base<ScrollViewCell>()
        .OptionalField("ItemName", &StoreBundleCellController::ItemName)
        .OptionalField("CharacterCell", &StoreBundleCellController::CharacterCell)
        .OptionalField("ItemCell", &StoreBundleCellController::ItemCell)
        .OptionalField("CardCell", &StoreBundleCellController::CardCell);
}

void StoreBundleCellController::Reset()
{
    Pictures().Hide();
}

// The item must not be empty, since it is read without a test.
void StoreBundleCellController::Init(const Ptr<IConsumable>& item, bool showQuantity)
{
    using enum Consumables::Types;
    Reset();
    Pictures().Show(item, {.Quantity = item->GetQuantity(), .ShowQuantity = showQuantity, .HideExtras = true});
    if (CardCell)
        CardCell->ToggleLabel(item->ConsumableType() != Companion);
    if (!ItemName)
        return;
    const std::string name = item->GetLocalizedName();
    // A character shows its bare name, while five of another item read "x5" and the name. The
    // caption keeps this count even when `showQuantity` is false.
    ItemName->SetText(item->ConsumableType() == Character ? name : Format("x{0} {1}", item->GetQuantity(), name));
}

}  // namespace UI
