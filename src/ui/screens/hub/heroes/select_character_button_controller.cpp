/*
 * Lets the player pick a hero: Init stores the hero with a callback, and Select passes the one to
 * the other. The button does not change its own look when pressed; that is left to callers of
 * SetSelected, SetIdle and SetLocked.
 */
#include "ui/screens/hub/heroes/select_character_button_controller.h"

#include "base/type.h"
#include "client/data/tables/battle/character_data.h"
#include "engine/ui/image.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace UI {

void SelectCharacterButtonController::Describe(base::Type<SelectCharacterButtonController>& type)
{
    type.Base<Component>()
        .OptionalField("Icon", &SelectCharacterButtonController::Icon)
        .Field("Button", &SelectCharacterButtonController::Button)
        .Field("LockedObjects", &SelectCharacterButtonController::LockedObjects)
        .Method("Select", &SelectCharacterButtonController::Select);
}

void SelectCharacterButtonController::Init(const Ptr<Character>& character, SelectAction onSelect)
{
    _character = character;
    _onSelect = std::move(onSelect);
    if (Icon)
        Icon->SetSprite(UIManager::LoadSprite(character->GetCharacterData()->GetIcon()));
}

void SelectCharacterButtonController::Select()
{
    // Without an action, as before Init, a press does nothing.
    if (_onSelect)
        _onSelect(_character);
}

void SelectCharacterButtonController::SetSelected()
{
    Button->SetState(ButtonState::SELECTED);
}

void SelectCharacterButtonController::SetIdle()
{
    Button->SetState(ButtonState::IDLE);
}

void SelectCharacterButtonController::SetLocked()
{
    // The list may have empty entries, which are skipped. SetSelected and SetIdle do not touch
    // these objects, so once shown they stay shown.
    for (const Ref<SceneObject>& object : LockedObjects) {
        if (object)
            object->SetActive(true);
    }
    Button->SetState(ButtonState::DISABLED);
}

}  // namespace UI
