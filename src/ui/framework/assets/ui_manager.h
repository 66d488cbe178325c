#pragma once

#include "core/asset_manager.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Sprite;
}

namespace UI {

/// Loads templates and sprites by their path in the UI bundle, such as "UI/Widgets/StatWidget". An absolute path
/// begins with its own bundle. What is missing comes back empty, and nothing is logged, whatever `log` says.
class UIManager {
public:
    /// A new instance under the parent, or the T on its root: `UIManager::Create<StatWidget>(path, Rows)->Init(stat)`.
    template<class T = SceneObject>
    static Ref<T> Create(std::string_view fullPath, const Ref<SceneObject>& parent)
    {
        const Ref<SceneObject> instance = InstantiateUnder(fullPath, parent);
        if constexpr (std::is_same_v<T, SceneObject>)
            return instance;
        else
            return instance ? instance->GetComponent<T>() : nullptr;
    }

    /// A new root object, or else the template itself.
    static Ref<SceneObject> LoadPrefab(std::string_view fullPath, bool instantiate = true, bool log = false,
        AssetStorage storage = AssetStorage::TEMPORARY);
    static Ref<SceneObject> LoadPrefabAbsolute(std::string_view fullPath, bool instantiate = true, bool log = false,
        AssetStorage storage = AssetStorage::TEMPORARY);
    static void LoadPrefabAsync(std::string_view fullPath, std::function<void(Ref<SceneObject>)> callback,
        bool instantiate = true, bool log = false, AssetStorage storage = AssetStorage::TEMPORARY);

    /// The path names a template whose root has an image.
    static Ptr<engine::Sprite> LoadSprite(
        std::string_view fullPath, bool absolute = false, AssetStorage storage = AssetStorage::TEMPORARY);
    static void LoadSpriteAsync(
        std::string_view fullPath, std::function<void(Ptr<engine::Sprite>)> callback, bool absolute = false);

    static bool PrefabExists(std::string_view fullPath);

private:
    static Ref<SceneObject> InstantiateUnder(std::string_view fullPath, const Ref<SceneObject>& parent);
};

}  // namespace UI

using UI::UIManager;
