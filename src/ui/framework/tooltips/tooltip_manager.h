#pragma once

#include "ui/framework/tooltips/tooltip_item_config.h"

#include <optional>

namespace QEL::Stavik::UI {

class TooltipController;

/// Shows tooltips, in a window that a tap anywhere closes.
class TooltipManager : public base::Object {
public:
    static constexpr auto TIMER_ID_ENERGY = "energy";

    /// The first use opens the window, so use it only to show a tooltip.
    static Ref<TooltipManager> Instance();

    /// The path names the tooltip's UI template.
    void ShowTooltip(std::string_view path, const std::optional<TooltipItemConfig>& config = {});
    void HideTooltip();
    bool IsTooltipActive() const { return _tooltipController != nullptr; }

private:
    void InitTooltipController();

    Ref<TooltipController> _tooltipController;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::TooltipManager;
