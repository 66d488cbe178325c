/*
 * Keeps the one manager and the window that it shows tooltips in. `Instance` makes both on first
 * use, and each call to `ShowTooltip` opens the window again before it passes the tooltip on.
 */
#include "ui/framework/tooltips/tooltip_manager.h"

#include "client/data/constants/template_paths.h"
#include "engine/scene/frame.h"
#include "ui/framework/tooltips/tooltip_controller.h"

namespace QEL::Stavik::UI {
namespace {

Ptr<TooltipManager> _instance;

// Drops the manager at shutdown, rather than leave it to the destruction of statics.
const engine::ShutdownStep ForgetManager{[] { _instance = nullptr; }};

}  // namespace

Ref<TooltipManager> TooltipManager::Instance()
{
    if (!_instance) {
        _instance = New<TooltipManager>();
        _instance->InitTooltipController();
    }
    return _instance;
}

void TooltipManager::InitTooltipController()
{
    _tooltipController
        = WindowsManager::Open<TooltipController>(ConstantsManager::CM::TOOLTIP_CONTROLLER_TEMPLATE, UILayer::DIALOGUE);
}

void TooltipManager::ShowTooltip(std::string_view path, const std::optional<TooltipItemConfig>& config)
{
    InitTooltipController();
    if (_tooltipController)
        _tooltipController->ShowTooltip(path, config);
}

void TooltipManager::HideTooltip()
{
    if (_tooltipController)
        _tooltipController->HideTooltip();
}

}  // namespace QEL::Stavik::UI
