/*
 * Answers button events from the manager with particle 0 of the `FXUIController` on the same
 * object, from its creation until it is destroyed.
 */
#include "ui/framework/effects/fx_ui_listener.h"

#include "base/log.h"
#include "base/type.h"
#include "ui/framework/effects/fx_ui_manager.h"

namespace UI {

void FXUIListener::Describe(base::Type<FXUIListener>& type)
{
    type.Base<Component>().Field("ID", &FXUIListener::ID);
}

void FXUIListener::OnFXEvent(FXEventType /*type*/)
{
    // Goes to `PlayParticle`, not to the controller's `OnFXEvent`, which would broadcast again.
    if (_fxController)
        _fxController->PlayParticle(0);
}

void FXUIListener::OnCreated()
{
    FXUIManager::Instance()->RegisterListener(this);
    _fxController = GetComponent<FXUIController>();
    if (!_fxController)
        base::LogError("FXUIController needs to be on the same object as the FXUIListener.");
}

void FXUIListener::OnDestroyed()
{
    FXUIManager::Instance()->UnregisterListener(this);
}

}  // namespace UI
