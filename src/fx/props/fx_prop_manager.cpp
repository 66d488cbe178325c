/*
 * Creates copies of props and keeps track of them until they are removed by id or all at once.
 */
#include "fx/props/fx_prop_manager.h"

#include "base/type.h"
#include "engine/assets/instantiate.h"

REGISTER_TYPE(FXPropManager);

Ref<SceneObject> FXPropManager::RegisterProp(const Ref<SceneObject>& prefab, const std::string& id)
{
    // The first prop keeps its id, and a second request for it gets null and no copy. Props
    // without an id are never in this map, so many can exist together.
    if (PropList.Contains(id))
        return nullptr;
    const Ref<SceneObject> copy = Instantiate(prefab, prefab->Position(), prefab->Rotation());
    const Ref<FXProp> prop = copy->AddComponent<FXProp>();
    prop->propId = id;
    if (id.empty()) {
        NoIdPropList.Add(prop);
    } else {
        PropList.Add(id, prop);
        copy->SetName("prop_" + id);
    }
    return copy;
}

void FXPropManager::UnRegisterPropById(std::string_view id)
{
    Discard(PropList.Get(id));
    PropList.Remove(id);
}

void FXPropManager::ClearPool()
{
    for (const Ref<FXProp>& prop : std::exchange(PropList, {}).Values())
        Discard(prop);
    // The list is emptied before the loop, which then walks its own copy.
    for (const Ref<FXProp>& prop : std::exchange(NoIdPropList, {}))
        Discard(prop);
}

void FXPropManager::Discard(const Ref<FXProp>& prop)
{
    if (prop)
        DeleteProp(prop->Object());
}
