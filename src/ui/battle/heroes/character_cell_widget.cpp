/*
 * Fills a small hero cell and opens the info popup when it is tapped. `Init` must come first, as
 * it stores the character that `OnClick` shows and finds the button that `SetInteractable`
 * switches; before it, both do nothing.
 */
#include "ui/battle/heroes/character_cell_widget.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/heroes/hero_looks.h"
#include "ui/battle/heroes/i_character_info_popup.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

void CharacterCellWidget::Describe(base::Type<CharacterCellWidget>& type)
{
    type.Base<Component>()
        .Field("RarityGem", &CharacterCellWidget::RarityGem)
        .Field("Icon", &CharacterCellWidget::Icon)
        .OptionalField("Frame", &CharacterCellWidget::Frame)
        .Field("LevelText", &CharacterCellWidget::LevelText)
        .OptionalField("LabelGroup", &CharacterCellWidget::LabelGroup)
        .Method("OnClick", &CharacterCellWidget::OnClick);
}

// Needs a character that is not null and has a data row. The gem, icon and level text are required
// fields and used untested, while `Frame` may be absent.
void CharacterCellWidget::Init(const Ptr<Character>& character)
{
    // The button is not a template field but is looked up on the cell's own object, and may be
    // missing.
    _button = GetComponent<engine::Button>();
    _character = character;
    RarityGem->Init(HeroLooks::Rarity);
    Icon->SetSprite(UIManager::LoadSprite(character->GetCharacterData()->GetIcon()));
    if (Frame)
        Frame->SetSprite(UIManager::LoadSprite("UI/CommonIcons/Card/card_button_frame_companion"));
    LevelText->SetText(Format(Localize("ID_GLOBAL_LEVEL_NUM"), int{character->Level}));
}

void CharacterCellWidget::ToggleLabel(bool visible)
{
    if (LabelGroup)
        LabelGroup->SetActive(visible);
}

void CharacterCellWidget::SetInteractable(bool interactable)
{
    if (_button)
        _button->SetInteractable(interactable);
}

void CharacterCellWidget::OnClick()
{
    if (_character)
        ICharacterInfoPopup::Show(_character);
}

}  // namespace UI
