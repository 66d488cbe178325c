#pragma once

#include "base/ordered_map.h"
#include "engine/assets/bundle.h"
#include "engine/assets/scene_loading.h"
#include "engine/scene/singleton.h"

namespace QEL {

/// The one place through which the game reads content. An id with a segment that contains "_bundle" is read from
/// that bundle, and any other from the built-in resources. What is missing comes back empty.
class AssetManager : public Singleton<AssetManager> {
public:
    /// How long an asset stays in the cache: until `UnloadAsset`, until the next `LoadScene`, or not at all.
    enum class AssetStorage { PERMANENT, TEMPORARY, CUSTOM };

    struct AssetInfo {
        Ptr<base::Object> obj;
        bool temporary = false;
    };

    /// Templates are held by `Ref`, and all other assets by `Ptr`.
    template<class T>
    using Handle = std::conditional_t<std::is_same_v<T, SceneObject>, Ref<T>, Ptr<T>>;
    /// Hears "" or "error".
    using BundleCallback = std::function<void(const std::string& result)>;

    static std::string GetBundleFromId(std::string_view assetId);
    static std::string GetSceneFromId(std::string_view sceneId);
    static std::string GetAdditiveSceneFromId(std::string_view sceneId);
    /// The key of a scene in the level registry.
    static std::string GetAssetIdFromBundlePath(std::string_view sceneId);
    static std::string GetBundlePath();

    /// Never opens a bundle. Without a T it loads a template.
    template<class T = SceneObject>
    Handle<T> LoadAsset(std::string_view assetId, AssetStorage storage)
    {
        return engine::Content::As<T>(LoadNow(assetId, typeid(T), storage));
    }

    /// Opens the bundle when needed, and calls back once, also when there is no such asset. Only an asset that is
    /// cached arrives inside this call.
    template<class T = SceneObject>
    void LoadAsset(std::string assetId, std::function<void(Handle<T>)> loadedCallback, AssetStorage storage,
        bool unloadBundle = false)
    {
        const auto deliver = [loadedCallback = std::move(loadedCallback)](const Ptr<base::Object>& asset) {
            if (loadedCallback)
                loadedCallback(engine::Content::As<T>(asset));
        };
        StartRoutine(LoadAssetAsync(std::move(assetId), typeid(T), deliver, storage, unloadBundle));
    }

    template<class T>
    void LoadStreamingAsset(std::string assetId, std::function<void(Handle<T>)> loadedCallback)
    {
        LoadAsset<T>(std::move(assetId), std::move(loadedCallback), AssetStorage::PERMANENT);
    }

    Ptr<base::Object> GetLoadedAsset(std::string_view id) const;
    void UnloadAsset(std::string_view assetId);
    /// Drops every temporary entry.
    void PurgeAssets();

    Routine LoadBundleAsync(std::string bundle, BundleCallback cb = {});
    void LoadBundle(std::string bundle, BundleCallback cb = {});
    /// Caches each asset under its own name, with its case kept.
    void LoadAllAssetsFromBundle(std::string bundleId, AssetStorage storage);
    void UnloadBundle(std::string_view bundle, bool unloadAll);
    /// Empty unless it is open.
    Ptr<engine::Bundle> GetBundle(std::string_view bundleId) const;
    /// The paths in an open bundle that contain `filter`, such as "assets/bundles/ui_bundle/ui/card.prefab".
    List<std::string> GetAssetNamesFromBundle(std::string_view bundleId, std::string_view filter = {}) const;

    /// Takes "Bundle/Scene". At high detail the level's companion scene is added before `cb` is called.
    void LoadScene(std::string sceneName, std::function<void()> cb);

    const base::OrderedMap<std::string, Ptr<engine::Bundle>>& GetBundles() const { return assetBundles; }
    const base::OrderedMap<std::string, AssetInfo>& GetAssets() const { return loadedAssetList; }

    /// When off, bundles report success without opening, and their assets are missing.
    static inline bool useBundles = true;

private:
    using WantedType = std::reference_wrapper<const std::type_info>;
    using AssetCallback = std::function<void(const Ptr<base::Object>&)>;

    Ptr<base::Object> LoadNow(std::string_view assetId, const std::type_info& wanted, AssetStorage storage);
    Routine LoadAssetAsync(
        std::string assetId, WantedType wanted, AssetCallback loadedCallback, AssetStorage storage, bool unloadBundle);
    /// Only assets of bundles are ever taken from the cache.
    Ptr<base::Object> FindCached(std::string_view assetId, const std::type_info& wanted) const;
    /// An entry that is there already stays as it is.
    void RegisterAsset(AssetStorage storage, const Ptr<base::Object>& asset, std::string_view key);

    Routine _LoadScene(std::string sceneName, std::function<void()> cb);
    Routine _LoadSceneAdditive(std::string sceneName);

    base::OrderedMap<std::string, Ptr<engine::Bundle>> assetBundles;
    base::OrderedMap<std::string, AssetInfo> loadedAssetList;
};

DESCRIBE_ENUM(AssetManager::AssetStorage, PERMANENT, TEMPORARY, CUSTOM);

}  // namespace QEL

using QEL::AssetManager;
using AssetStorage = QEL::AssetManager::AssetStorage;
