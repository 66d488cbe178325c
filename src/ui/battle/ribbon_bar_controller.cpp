/*
 * Registers RibbonBarController with the type system, from outside its namespace and so by its
 * qualified name.
 */
#include "ui/battle/ribbon_bar_controller.h"

#include "base/not_built.h"
#include "base/type.h"

REGISTER_TYPE(UI::RibbonBarController);

namespace UI {

void RibbonBarController::ClearState()
{
    NOT_BUILT();
}

}  // namespace UI
