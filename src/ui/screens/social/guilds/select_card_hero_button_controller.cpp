/*
 * Shows one hero's icon as a button and reports the hero's id when tapped. Init stores the id and
 * the callback that Select uses; the glow is switched from outside, so a tap alone does not change
 * it.
 */
#include "ui/screens/social/guilds/select_card_hero_button_controller.h"

#include "base/type.h"
#include "engine/ui/image.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace UI {

REGISTER_TYPE(SelectCardHeroButtonController);

void SelectCardHeroButtonController::Describe(base::Type<SelectCardHeroButtonController>& type)
{
    type.Base<Component>()
        .Field("CharacterIcon", &SelectCardHeroButtonController::CharacterIcon)
        .Field("ButtonController", &SelectCardHeroButtonController::ButtonController)
        .Method("Select", &SelectCardHeroButtonController::Select);
}

void SelectCardHeroButtonController::Init(
    const std::string& character, std::function<void(const std::string&)> onSelect)
{
    _character = character;
    _onSelect = std::move(onSelect);
    // The id completes the path, so "abc" loads "UI/CommonIcons/icon_abc". If there is no such
    // sprite, the icon keeps the one it has.
    if (const auto icon = UIManager::LoadSprite("UI/CommonIcons/icon_" + character))
        CharacterIcon->SetSprite(icon);
}

void SelectCardHeroButtonController::Select()
{
    // A tap without a callback does nothing.
    if (_onSelect)
        _onSelect(_character);
}

void SelectCardHeroButtonController::ToggleGlow(bool on)
{
    ButtonController->SetState(on ? ButtonState::SELECTED : ButtonState::IDLE);
}

}  // namespace UI
