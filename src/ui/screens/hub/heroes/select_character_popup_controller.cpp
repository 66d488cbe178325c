/*
 * Passes the tapped hero from the row of buttons to the caller's action and then closes the
 * window.
 */
#include "ui/screens/hub/heroes/select_character_popup_controller.h"

#include "base/type.h"

namespace UI {

void SelectCharacterPopupController::Describe(base::Type<SelectCharacterPopupController>& type)
{
    type.Base<WindowController>().Field(
        "SelectCharacterButtonsController", &SelectCharacterPopupController::SelectCharacterButtonsController);
}

void SelectCharacterPopupController::Init(SelectAction onSelectCharacter)
{
    _onSelectCharacter = std::move(onSelectCharacter);
    // No hero is preselected: the row would report that one during its `Init`, and the popup would
    // close at once.
    SelectCharacterButtonsController->Init(
        WhileAlive(this, [this](Ptr<Character> hero) { SelectCharacter(hero); }), false);
}

void SelectCharacterPopupController::SelectCharacter(const Ptr<Character>& character)
{
    if (_onSelectCharacter)
        _onSelectCharacter(character);
    Close();
}

}  // namespace UI
