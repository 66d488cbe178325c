/*
 * Registers the popup's type by its qualified name, from outside the namespace.
 */
#include "ui/battle/revive_popup_controller.h"

#include "base/not_built.h"
#include "base/type.h"

REGISTER_TYPE(UI::RevivePopupController);

namespace UI {

void RevivePopupController::Init(std::function<void()> onGiveUp, std::function<void()> onRevived)
{
    NOT_BUILT();
}

}  // namespace UI
