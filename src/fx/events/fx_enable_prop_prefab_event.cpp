/*
 * Makes the prop instance active or inactive when the event starts, and does nothing if there is
 * no instance.
 */
#include "fx/events/fx_enable_prop_prefab_event.h"

#include "base/type.h"

void FXEnablePropPrefabEvent::Describe(base::Type<FXEnablePropPrefabEvent>& type)
{
    type.Base<FXEvent>().Field("isEnabled", &FXEnablePropPrefabEvent::isEnabled);
}

void FXEnablePropPrefabEvent::StartEvent()
{
    if (const Ref<SceneObject> prop = Instance())
        prop->SetActive(isEnabled);
}
