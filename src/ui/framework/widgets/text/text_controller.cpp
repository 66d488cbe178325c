/*
 * Only registers the type, as its methods are inline in the header.
 */
#include "ui/framework/widgets/text/text_controller.h"

#include "base/type.h"

namespace QEL::Stavik::UI {

REGISTER_TYPE(TextController);

}  // namespace QEL::Stavik::UI
