/*
 * Registers the click method with the type system under the name "OnClick"; when called, it opens
 * the affinity template on the popup layer.
 */
#include "ui/battle/affinity_button_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

void AffinityButtonController::Describe(base::Type<AffinityButtonController>& type)
{
    type.Base<Component>().Method("OnClick", &AffinityButtonController::OnClick);
}

void AffinityButtonController::OnClick()
{
    WindowsManager::Open(ConstantsManager::CM::TOOLTIP_AFFINITYVIEW_TEMPLATE, UILayer::POPUP);
}

}  // namespace UI
