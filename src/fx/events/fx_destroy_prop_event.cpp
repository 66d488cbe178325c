/*
 * Asks the prop manager to unregister the prop with this id, and does nothing while there is no
 * manager.
 */
#include "fx/events/fx_destroy_prop_event.h"

#include "base/type.h"
#include "fx/props/fx_prop_manager.h"

void FXDestroyPropEvent::Describe(base::Type<FXDestroyPropEvent>& type)
{
    type.Base<FXEvent>().Field("propId", &FXDestroyPropEvent::propId);
}

void FXDestroyPropEvent::StartEvent()
{
    if (const Ref<FXPropManager> props = FXPropManager::Instance())
        props->UnRegisterPropById(propId);
}
