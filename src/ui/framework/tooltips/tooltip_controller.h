#pragma once

#include "ui/framework/tooltips/tooltip_item_config.h"
#include "ui/framework/windows/window_controller.h"

namespace QEL::Stavik::UI {

/// The window that holds the tooltips, until it closes with them all.
class TooltipController : public WindowController {
public:
    static void Describe(base::Type<TooltipController>& type);

    void ShowTooltip(std::string_view path, const std::optional<TooltipItemConfig>& config);
    void HideTooltip() { Close(); }
};

}  // namespace QEL::Stavik::UI
