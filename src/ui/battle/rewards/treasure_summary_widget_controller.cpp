/*
 * Draws one reward as a card with icon, name, description and, where the card has the parts for
 * it, an amount. Init binds a treasure and fills the parts; ShowStack goes through Init and then
 * puts a count in place of the reward's own quantity. The bound treasure is kept for OnClickCard,
 * which hands it to a popup, so Init or ShowStack has to come before a click.
 */
#include "ui/battle/rewards/treasure_summary_widget_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/battle/rewards/item_view_controller.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/card_prefabs_helper.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

namespace {

/// The least size at which words must still be read: a smaller one, on a card drawn small in a cell, was a few
/// pixels high on a small screen.
constexpr float SmallDescriptionSize = 18;

std::string AmountText(const IConsumable& reward)
{
    // Team XP carries its unit, so a quantity of 50 reads "50xp"; other kinds take the common form
    // from RewardDisplay.
    if (reward.ConsumableType() == Consumables::Types::TeamXP)
        return std::to_string(reward.GetQuantity()) + "xp";
    return RewardDisplay::Times(reward.GetQuantity());
}

}  // namespace

void TreasureSummaryWidgetController::Describe(base::Type<TreasureSummaryWidgetController>& type)
{
    using Self = TreasureSummaryWidgetController;
    type.Base<ScrollViewCell>()
        .Field("Icon", &Self::Icon)
        .Field("Name", &Self::Name)
        .Field("Description", &Self::Description)
        .OptionalField("AmountObject", &Self::AmountObject)
        .OptionalField("Amount", &Self::Amount)
        .OptionalField("Button", &Self::Button)
        .Field("PopupHideExtras", &Self::PopupHideExtras)
        .Method("OnClickCard", &Self::OnClickCard);
}

void TreasureSummaryWidgetController::Init(const Ptr<TreasureConfig>& treasure)
{
    _treasure = treasure;
    const IConsumable& reward = *treasure->Treasure();
    Icon->SetSprite(RewardDisplay::IconOf(reward));
    Name->SetText(reward.GetLocalizedName());
    Description->SetText(reward.GetLocalizedDescription());
    // Both parts are optional in the prefab, and a card without them simply shows no amount.
    if (AmountObject && Amount)
        Amount->SetText(AmountText(reward));
}

Ref<TreasureSummaryWidgetController> TreasureSummaryWidgetController::CreateFor(
    const IConsumable& item, const Ref<SceneObject>& parent)
{
    return UIManager::Create<TreasureSummaryWidgetController>(
        CardPrefabsHelper::GetCardPrefabPathForConsumable(item.ConsumableType(), item.GetID()), parent);
}

void TreasureSummaryWidgetController::ShowStack(const Ptr<IConsumable>& item, int quantity)
{
    // Init may write the item's own quantity into Amount, so the count has to be set after it. A
    // quantity of 3 ends up as "x3".
    Init(New<TreasureConfig>(item));
    AmountObject->SetActive(true);
    Amount->SetText(Format("x{0}", quantity));
}

void TreasureSummaryWidgetController::ShowQuantity(bool show)
{
    if (AmountObject)
        AmountObject->SetActive(show);
}

bool TreasureSummaryWidgetController::IsQuantityVisible() const
{
    return AmountObject && AmountObject->IsActiveSelf();
}

void TreasureSummaryWidgetController::SetInteractable(bool interactable)
{
    if (Button)
        Button->SetInteractable(interactable);
}

void TreasureSummaryWidgetController::SetSmallDescriptionText()
{
    // Taking the minimum means the text can shrink but not grow: size 24 becomes 18, while size 14
    // stays 14. Calling it twice changes nothing more.
    Description->SetFontSize(std::min(Description->FontSize(), SmallDescriptionSize));
}

void TreasureSummaryWidgetController::OnClickCard()
{
    const auto popup
        = WindowsManager::Open<ItemViewController>(ConstantsManager::CM::TOOLTIP_ITEMVIEW_TEMPLATE, UILayer::POPUP);
    if (!popup)
        return;

    // The first form passes the bare consumable and whether the amount shows on this card; the
    // second passes the whole treasure and the card itself.
    if (PopupHideExtras)
        popup->Init(_treasure->Treasure(), true, IsQuantityVisible());
    else
        popup->Init(_treasure, this);
}

}  // namespace UI
