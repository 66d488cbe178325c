/*
 * Picks the window template by card type: `ABILITY` has its own, and any other value gets the
 * companion's.
 */
#include "ui/battle/cards/i_card_popup.h"

#include "ui/framework/windows/windows_manager.h"

namespace UI {

Ref<ICardPopup> ICardPopup::Open(ICardType cardType)
{
    return WindowsManager::Open<ICardPopup>(
        cardType == ICardType::ABILITY ? AbilityTemplate : CompanionTemplate, UILayer::POPUP);
}

}  // namespace UI
