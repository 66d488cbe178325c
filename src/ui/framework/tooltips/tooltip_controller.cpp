/*
 * Builds a tooltip from a template as a child of this window, and gives it a callback that closes
 * the window once its button has acted.
 */
#include "ui/framework/tooltips/tooltip_controller.h"

#include "base/type.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/tooltips/tooltip_item_controller.h"

namespace QEL::Stavik::UI {

void TooltipController::Describe(base::Type<TooltipController>& type)
{
    type.Base<WindowController>().Method("HideTooltip", &TooltipController::HideTooltip);
}

void TooltipController::ShowTooltip(std::string_view path, const std::optional<TooltipItemConfig>& config)
{
    const Ref<SceneObject> tooltip = UIManager::Create(path, Object());
    if (!tooltip)
        return;
    tooltip->SetAsFirstSibling();
    // Without a config, `Init` is not called, and the template keeps its own texts.
    if (const auto item = tooltip->GetComponent<TooltipItemController>(); item && config)
        item->Init(*config, {this, &TooltipController::HideTooltip});
}

}  // namespace QEL::Stavik::UI
