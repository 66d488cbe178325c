/*
 * Fills a button with one hero's icon and shows it as selected when that hero is the current one.
 * A click first makes the stored hero the selected one in CharacterManager and then calls the
 * delegate given to Init, so the listener already reads the new hero.
 */
#include "ui/screens/campaign/popups/campaign_character_button_controller.h"

#include "base/type.h"
#include "engine/ui/image.h"
#include "progression/character_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace UI {

void CampaignCharacterButtonController::Describe(base::Type<CampaignCharacterButtonController>& type)
{
    type.Base<Component>()
        .Field("Icon", &CampaignCharacterButtonController::Icon)
        .Field("Button", &CampaignCharacterButtonController::Button)
        .Method("OnClick", &CampaignCharacterButtonController::OnClick);
}

void CampaignCharacterButtonController::Init(const Ptr<Character>& hero, Delegate<> onSelect)
{
    _heroId = hero->GetCharacterData()->ID;
    _onSelect = std::move(onSelect);
    Icon->SetSprite(UIManager::LoadSprite("UI/CommonIcons/icon_" + _heroId));
    // The selection is compared only here. OnClick doesn't touch the button's state, so moving the
    // mark is left to whoever handles onSelect.
    const bool isSelected = CharacterManager::Instance()->SelectedCharacter()->GetCharacterData()->ID == _heroId;
    Button->SetState(isSelected ? ButtonState::SELECTED : ButtonState::IDLE);
}

void CampaignCharacterButtonController::OnClick()
{
    CharacterManager::Instance()->SelectCharacterById(_heroId);
    _onSelect();
}

}  // namespace UI
