/*
 * Has FXPropManager copy the track's instance under propId, gives the copy the instance's
 * placement and only then activates it. If the manager refuses the id because it is taken, nothing
 * happens.
 */
#include "fx/events/fx_spawn_prop_event.h"

#include "base/type.h"
#include "fx/props/fx_prop_manager.h"

void FXSpawnPropEvent::Describe(base::Type<FXSpawnPropEvent>& type)
{
    type.Base<FXEvent>().Field("propId", &FXSpawnPropEvent::propId);
}

void FXSpawnPropEvent::StartEvent()
{
    const Ref<FXPropManager> props = FXPropManager::Instance();
    const Ref<SceneObject> copy = props && Instance() ? props->RegisterProp(Instance(), propId) : nullptr;
    if (!copy)
        return;
    if (const Ref<FXTransform> placement = InstanceComponent<FXTransform>())
        copy->GetComponent<FXTransform>()->Initialize(*placement->transformInfo);
    copy->SetActive(true);
}
