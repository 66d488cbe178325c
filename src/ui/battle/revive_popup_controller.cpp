#include "ui/battle/revive_popup_controller.h"

#include "base/not_built.h"

namespace UI {

void RevivePopupController::Init(std::function<void()> onGiveUp, std::function<void()> onRevived)
{
    NOT_BUILT();
}

}  // namespace UI
