/*
 * Registers the cell type, whose methods are all defined inline.
 */
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

#include "base/type.h"

namespace QEL::Stavik::UI {

REGISTER_TYPE(ScrollViewCell);

}  // namespace QEL::Stavik::UI
