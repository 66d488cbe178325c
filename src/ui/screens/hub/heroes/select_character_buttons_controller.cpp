/*
 * Builds one portrait button per hero and keeps at most one of them marked as selected. `Init`
 * rebuilds the row from `CharacterManager`, and `AddButton` wires each tap back to
 * `SelectCharacter`. That method moves the mark from the old button to the new one, then passes
 * the hero to the caller's action. The old button is found through the stored ID, so the ID and
 * the map of buttons have to agree.
 */
#include "ui/screens/hub/heroes/select_character_buttons_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "progression/character_manager.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

void SelectCharacterButtonsController::Describe(base::Type<SelectCharacterButtonsController>& type)
{
    type.Base<Component>().OptionalField("ButtonContainer", &SelectCharacterButtonsController::_ButtonContainer);
}

void SelectCharacterButtonsController::Init(
    SelectAction onSelectCharacter, bool showLocked, const Ptr<Character>& selectedCharacter)
{
    _onSelectCharacter = std::move(onSelectCharacter);
    // Has to be set before the row is built, because `AddButton` compares each hero with it.
    if (selectedCharacter)
        _selectedCharacterId = selectedCharacter->ID;
    if (!_ButtonContainer)
        _ButtonContainer = Object();
    for (const auto& [id, button] : std::exchange(_buttonsByCharacter, {}))
        Destroy(button->Object());

    const Ref<CharacterManager> roster = CharacterManager::Instance();
    for (const Ptr<Character>& hero : roster->Characters()) {
        const bool unlocked = roster->IsCharacterUnlocked(hero->ID);
        if (unlocked || showLocked)
            AddButton(hero, unlocked);
    }

    // Called directly, since `SelectCharacter` would return early for an ID that is already the
    // selected one.
    if (selectedCharacter && _onSelectCharacter)
        _onSelectCharacter(selectedCharacter);
}

void SelectCharacterButtonsController::AddButton(const Ptr<Character>& hero, bool unlocked)
{
    const auto button = UIManager::Create<SelectCharacterButtonController>(
        ConstantsManager::CM::SELECT_CHARACTER_BUTTON_TEMPLATE, _ButtonContainer);
    button->Init(hero, WhileAlive(this, [this](Ptr<Character> tapped) { SelectCharacter(tapped); }));
    // While no hero is selected, a button gets neither state and keeps the look it was created
    // with.
    if (hero->ID == _selectedCharacterId)
        button->SetSelected();
    else if (!_selectedCharacterId.empty())
        button->SetIdle();
    if (!unlocked)
        button->SetLocked();
    _buttonsByCharacter.Set(hero->ID, button);
}

void SelectCharacterButtonsController::SelectCharacter(const Ptr<Character>& character)
{
    if (character->ID == _selectedCharacterId)
        return;
    if (const auto previous = _buttonsByCharacter.Get(_selectedCharacterId))
        previous->SetIdle();
    if (const auto button = _buttonsByCharacter.Get(character->ID)) {
        button->SetSelected();
        _selectedCharacterId = character->ID;
    }
    if (_onSelectCharacter)
        _onSelectCharacter(character);
}

}  // namespace UI
