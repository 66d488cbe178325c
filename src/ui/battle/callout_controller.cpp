#include "ui/battle/callout_controller.h"

#include "base/not_built.h"

namespace UI {

std::string CalloutController::GetCalloutText(
    const std::string& family, const std::string& locID, const std::string& value)
{
    NOT_BUILT();
    return {};
}

}  // namespace UI
