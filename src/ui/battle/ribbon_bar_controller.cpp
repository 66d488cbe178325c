#include "ui/battle/ribbon_bar_controller.h"

#include "base/not_built.h"

namespace UI {

void RibbonBarController::ClearState()
{
    NOT_BUILT();
}

}  // namespace UI
