#pragma once

#include "ui/framework/windows/window_controller.h"
#include "ui/screens/hub/heroes/select_character_buttons_controller.h"

namespace UI {

/// Asks for one of the unlocked heroes, and closes on the answer.
class SelectCharacterPopupController : public WindowController {
public:
    using SelectAction = SelectCharacterButtonController::SelectAction;

    static void Describe(base::Type<SelectCharacterPopupController>& type);

    void Init(SelectAction onSelectCharacter);
    void SelectCharacter(const Ptr<Character>& character);

    Ref<UI::SelectCharacterButtonsController> SelectCharacterButtonsController;

private:
    SelectAction _onSelectCharacter;
};

}  // namespace UI

using UI::SelectCharacterPopupController;
