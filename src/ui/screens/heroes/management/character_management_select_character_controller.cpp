/*
 * Ties one button to one hero and passes a press on to the management screen. Init must come
 * first, because the other calls use the hero and the screen it stores.
 */
#include "ui/screens/heroes/management/character_management_select_character_controller.h"

#include "base/type.h"
#include "client/data/tables/battle/character_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace UI {

void CharacterManagementSelectCharacterController::Describe(
    base::Type<CharacterManagementSelectCharacterController>& type)
{
    using HeroButton = CharacterManagementSelectCharacterController;
    type.Base<Component>()
        .Field("CharacterIcon", &HeroButton::CharacterIcon)
        .Field("ButtonController", &HeroButton::ButtonController)
        .OptionalField("Level", &HeroButton::Level)
        .Method("Select", &HeroButton::Select);
}

void CharacterManagementSelectCharacterController::Init(
    const Ref<CharacterManagementController>& controller, const Ptr<::Character>& character)
{
    _management = controller;
    _character = character;
    CharacterIcon->SetSprite(UIManager::LoadSprite("UI/CommonIcons/icon_" + character->GetCharacterData()->ID));
    Refresh();
}

void CharacterManagementSelectCharacterController::Refresh()
{
    // The level text is an optional field, so a template may lack it. The number is read from the
    // hero on each call, so calling again after a level gain is enough.
    if (Level)
        Level->SetText(std::to_string(_character->Level));
}

void CharacterManagementSelectCharacterController::Select()
{
    // Marks this button alone; whoever owns the group has to call Deselect on the one chosen
    // before.
    ButtonController->SetState(ButtonState::SELECTED);
    _management->SelectCharacter(_character);
}

void CharacterManagementSelectCharacterController::Deselect()
{
    ButtonController->SetState(ButtonState::IDLE);
}

}  // namespace UI
