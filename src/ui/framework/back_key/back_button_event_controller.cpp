/*
 * Enters its component in the back key manager's list when enabled, and takes it out when
 * destroyed or, if the flag says so, when disabled. The manager calls OnBackButtonEvent on the
 * newest entry, which clicks the button if it is enabled and interactable.
 */
#include "ui/framework/back_key/back_button_event_controller.h"

#include "base/type.h"
#include "ui/framework/back_key/back_button_event_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace QEL::Events {

void BackButtonEventController::Describe(base::Type<BackButtonEventController>& type)
{
    type.Base<Component>().Field("UnregisterOnDisable", &BackButtonEventController::_unregisterOnDisable);
}

void BackButtonEventController::OnCreated()
{
    _buttonController = GetComponent<ButtonBaseController>();
}

void BackButtonEventController::OnEnabled()
{
    BackButtonEventManager::Instance()->RegisterBackButton(this);
}

void BackButtonEventController::OnDisabled()
{
    if (_unregisterOnDisable)
        BackButtonEventManager::Instance()->UnregisterBackButton(this);
}

void BackButtonEventController::OnDestroyed()
{
    // Ignores the flag, because a button that was hidden with the flag off is still in the list.
    BackButtonEventManager::Instance()->UnregisterBackButton(this);
}

void BackButtonEventController::SetUnregisterOnDisable(bool unregister)
{
    _unregisterOnDisable = unregister;
    // An object that is already hidden gets no further OnDisabled to do this.
    if (unregister && !Object()->IsActiveInHierarchy())
        BackButtonEventManager::Instance()->UnregisterBackButton(this);
}

void BackButtonEventController::OnBackButtonEvent()
{
    if (_buttonController && _buttonController->IsEnabled() && _buttonController->Button()->IsInteractable())
        _buttonController->Button()->Clicked();
}

}  // namespace QEL::Events
