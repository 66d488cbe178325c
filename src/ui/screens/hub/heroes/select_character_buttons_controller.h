#pragma once

#include "base/ordered_map.h"
#include "ui/screens/hub/heroes/select_character_button_controller.h"

namespace UI {

/// A row of the player's heroes, of which one at most is selected.
class SelectCharacterButtonsController : public Component {
public:
    using SelectAction = SelectCharacterButtonController::SelectAction;

    static void Describe(base::Type<SelectCharacterButtonsController>& type);

    /// Replaces an earlier row. The action also hears of `selectedCharacter`, if there is one.
    void Init(SelectAction onSelectCharacter, bool showLocked, const Ptr<Character>& selectedCharacter = {});
    /// Does nothing for the hero who is selected already.
    void SelectCharacter(const Ptr<Character>& character);

private:
    void AddButton(const Ptr<Character>& hero, bool unlocked);

    /// Its own object, unless the template names another.
    Ref<SceneObject> _ButtonContainer;
    OrderedMap<std::string, Ref<SelectCharacterButtonController>> _buttonsByCharacter;
    std::string _selectedCharacterId;
    SelectAction _onSelectCharacter;
};

}  // namespace UI

using UI::SelectCharacterButtonsController;
