#pragma once

#include "base/ordered_map.h"
#include "engine/scene/singleton.h"
#include "fx/props/fx_prop.h"

/// Keeps the props that effects have put into the scene during a battle.
class FXPropManager : public Singleton<FXPropManager> {
public:
    /// Copies the object, where it stands, to the root of the scene. Gives nothing when the id is taken.
    Ref<SceneObject> RegisterProp(const Ref<SceneObject>& prefab, const std::string& id);
    /// Destroys the prop.
    void UnRegisterPropById(std::string_view id);
    void DeleteProp(const Ref<SceneObject>& prop) { Destroy(prop); }
    void ClearPool();

    OrderedMap<std::string, Ref<FXProp>> PropList;
    List<Ref<FXProp>> NoIdPropList;

protected:
    void OnDestroyed() override { ClearPool(); }

private:
    void Discard(const Ref<FXProp>& prop);
};
