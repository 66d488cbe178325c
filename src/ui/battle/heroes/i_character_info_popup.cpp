/*
 * Opens the enemy info window on the popup layer and fills it at once; if none opens, the call
 * does nothing.
 */
#include "ui/battle/heroes/i_character_info_popup.h"

#include "client/data/constants/template_paths.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

void ICharacterInfoPopup::Show(const Ptr<Character>& character)
{
    if (const auto popup
        = WindowsManager::Open<ICharacterInfoPopup>(ConstantsManager::CM::ENEMY_INFO_POPUP_TEMPLATE, UILayer::POPUP))
        popup->InitByCharacterBase(character);
}

}  // namespace UI
