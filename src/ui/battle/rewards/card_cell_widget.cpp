/*
 * Draws a small card in a scroll view and opens the matching popup on a tap. Init keeps the card
 * and the progress setting, and OnClick reads both later, so a cell has to be initialised before
 * it can be tapped.
 */
#include "ui/battle/rewards/card_cell_widget.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/cards/i_card_popup.h"
#include "ui/battle/rewards/reward_display.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

void CardCellWidget::Describe(base::Type<CardCellWidget>& type)
{
    type.Base<ScrollViewCell>()
        .Field("RarityGem", &CardCellWidget::RarityGem)
        .Field("Icon", &CardCellWidget::Icon)
        .OptionalField("Frame", &CardCellWidget::Frame)
        .OptionalField("LevelText", &CardCellWidget::LevelText)
        .OptionalField("LabelGroup", &CardCellWidget::LabelGroup)
        .Method("OnClick", &CardCellWidget::OnClick);
}

void CardCellWidget::Init(const Ptr<ICard>& data, bool showProgress, int quantity)
{
    _card = data;
    _showProgress = showProgress;
    RarityGem->Init(data->Rarity());
    Icon->SetSprite(UIManager::LoadSprite(data->IconPath(), true));
    if (Frame)
        Frame->SetSprite(UIManager::LoadSprite(data->ButtonFramePath()));
    if (LevelText) {
        LevelText->SetText(
            quantity > 0 ? RewardDisplay::Times(quantity) : Format(Localize("ID_GLOBAL_LEVEL_NUM"), data->Level()));
    }
}

void CardCellWidget::ToggleLabel(bool visible)
{
    if (LabelGroup)
        LabelGroup->SetActive(visible);
}

void CardCellWidget::SetInteractable(bool interactable)
{
    // A cell without a button on its own object is left as it is.
    if (const auto button = GetComponent<engine::Button>())
        button->SetInteractable(interactable);
}

void CardCellWidget::OnClick()
{
    const Ref<ICardPopup> popup = ICardPopup::Open(_card->GetCardType());
    if (!popup)
        return;

    // The popup hands back a changed card, with which the cell draws itself again. WhileAlive is
    // there because the popup can outlast the cell.
    popup->Init(_card, true, WhileAlive(this, [this](Ptr<ICard> updated) { Init(updated); }), CardMode::BATTLE);
    popup->ToggleTabGroup(false);
    if (!_showProgress)
        popup->HideProgressBar();
}

}  // namespace UI
