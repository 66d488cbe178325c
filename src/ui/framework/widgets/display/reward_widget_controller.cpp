/*
 * Fills a reward's icon and count; the icon takes the base class's asynchronous load, so the
 * number can appear before its picture.
 */
#include "ui/framework/widgets/display/reward_widget_controller.h"

#include "base/type.h"
#include "engine/ui/text.h"

namespace UI {

void RewardWidgetController::Describe(base::Type<RewardWidgetController>& type)
{
    type.Base<IconWidgetBaseController>().Field("Amount", &RewardWidgetController::Amount);
}

void RewardWidgetController::Init(const std::string& iconPath, int quantity)
{
    SetIcon(iconPath);
    // A quantity of 5 reads "x5".
    Amount->SetText("x" + std::to_string(quantity));
}

}  // namespace UI
