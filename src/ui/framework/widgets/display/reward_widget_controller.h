#pragma once

#include "ui/framework/widgets/display/icon_widget_base_controller.h"

namespace engine {
class Text;
}

namespace UI {

/// An icon with how many of it there are.
class RewardWidgetController : public IconWidgetBaseController {
public:
    static void Describe(base::Type<RewardWidgetController>& type);

    void Init(const std::string& iconPath, int quantity);

    Ref<engine::Text> Amount;
};

}  // namespace UI

using UI::RewardWidgetController;
