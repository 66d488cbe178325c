/*
 * Fills one row of the forge's list with a gem's name, icon and craftable count, and reports taps
 * to the forge. Init leaves the row unselected, and the forge then marks the chosen one. A tap has
 * the forge's SelectGem clear the other rows before this one is marked.
 */
#include "ui/screens/heroes/gems/gem_craft_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/inventory_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/heroes/gems/gem_craft_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

/// How many the player's items are enough for; none where the recipe sets no limit.
std::optional<int> CraftableCount(const GemData& gem)
{
    // Starts with no value, which stands for no limit, and ends as the smallest count that an
    // ingredient allows. With 10 of an item needed 3 at a time and 5 of another needed 2 at a
    // time, 10 / 3 gives 3 and 5 / 2 gives 2, so the result is 2.
    std::optional<int> count;
    for (const auto& entry : gem.RequiredItems) {
        // Such an amount sets no limit, and a zero would fail in the division below.
        if (entry.GetValue() <= 0)
            continue;
        const int enoughFor = InventoryManager::Instance()->GetQuantity(entry.Key) / entry.GetValue();
        count = std::min(count.value_or(enoughFor), enoughFor);
    }
    return count;
}

std::string InRed(const std::string& text)
{
    return Format(CM::INLINE_FONT_TEXT_OPEN, CM::INLINE_RARITY_FONT_NAME, "CHAPARRALPRO-red", text) + "</font>";
}

}  // namespace

void GemCraftCellController::Describe(base::Type<GemCraftCellController>& type)
{
    type.Base<ScrollViewCell>()
        .Field("Icon", &GemCraftCellController::Icon)
        .Field("CellAnimator", &GemCraftCellController::CellAnimator)
        .Field("GemNameText", &GemCraftCellController::GemNameText)
        .Field("LockLevelText", &GemCraftCellController::LockLevelText)
        .OptionalField("CraftableText", &GemCraftCellController::CraftableText)
        .OptionalField("NotificationWidget", &GemCraftCellController::NotificationWidget)
        .Method("OnClick", &GemCraftCellController::OnClick);
}

void GemCraftCellController::Init(const Ptr<GemData>& gem, const Ref<GemCraftController>& parent)
{
    _gemData = gem;
    _parent = parent;
    const bool unlocked = GemCraftController::IsUnlocked(*gem);
    Icon->SetSprite(UIManager::LoadSprite(gem->GetIcon()));
    GemNameText->SetText(gem->GetLocalizedName());
    // A locked tier shows the level it needs in place of its description.
    LockLevelText->SetText(unlocked ? gem->GetLocalizedDescription() : InRed(GemCraftController::UnlockText(*gem)));
    CellAnimator->SetBool("Active", unlocked);
    SetCraftable();
    SetSelected(false);
}

void GemCraftCellController::SetCraftable()
{
    const std::optional<int> count = CraftableCount(*_gemData);
    // An empty optional differs from 0, so a recipe without a limit counts as craftable and shows
    // no number.
    const bool craftable = count != 0;
    if (craftable && CraftableText)
        CraftableText->SetText(count ? std::to_string(*count) : "");
    // The count ignores the player's level, so the badge tests it separately.
    if (NotificationWidget)
        NotificationWidget->SetActive(craftable && GemCraftController::IsUnlocked(*_gemData));
}

void GemCraftCellController::SetSelected(bool selected)
{
    CellAnimator->SetBool("Selected", selected);
}

void GemCraftCellController::OnClick()
{
    _parent->SelectGem(_gemData, this);
    SetSelected(true);
}

}  // namespace UI
