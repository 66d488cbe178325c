/*
 * Loads assets, bundles and scenes around two maps: open bundles under their lower-case names, and
 * cached assets. Asynchronous loads run `LoadBundleAsync` first, because `LoadNow` reads only from
 * a bundle that is already in the map. `LoadNow` asks the cache, loads on a miss and records the
 * result through `RegisterAsset`. Scenes take their own path: temporary assets are purged, the
 * bundle is opened, the scene loaded and the bundle let go, and the same steps follow for the
 * additive companion when one is wanted.
 */
#include "core/asset_manager.h"

#include "base/keep.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/flow/level_info_list.h"
#include "platform/storage/folders.h"
#include "presentation/render/render_manager.h"

REGISTER_TYPE(QEL::AssetManager);

namespace QEL {
namespace {

constexpr std::string_view BundleMark = "_bundle";

// The companion is found by name alone: "forest_merged_bundle" becomes "forest_additive_bundle". A
// name without "_merged" stays as it is.
std::string ToAdditive(std::string_view name)
{
    return base::Replace(name, "_merged", "_additive");
}

// Any detail setting that contains "High" qualifies. If the renderer or the level list does not
// exist, the answer is no.
bool WantsAdditiveScene(std::string_view sceneId)
{
    const Ref<RenderManager> renderer = RenderManager::Instance();
    const Ref<LevelInfoList> levels = LevelInfoList::Instance();
    return renderer && base::Contains(renderer->ActiveProfile()->enviro_detail, "High") && levels
        && levels->HasAdditiveScene(AssetManager::GetAssetIdFromBundlePath(sceneId));
}

}  // namespace

// "Assets/UI_Bundle/Card" gives "ui_bundle". Lowering the case first makes the match ignore case
// and yields the form used as a key in `assetBundles`. An empty result means that the id belongs
// to no bundle.
std::string AssetManager::GetBundleFromId(std::string_view assetId)
{
    const List<std::string> segments = base::Split(base::ToLower(assetId), '/');
    return segments.Find([](const std::string& segment) { return base::Contains(segment, BundleMark); });
}

// Keeps the case of the scene name, unlike the bundle name. An id with one segment, or with more
// than two, gives an empty name.
std::string AssetManager::GetSceneFromId(std::string_view sceneId)
{
    const List<std::string> segments = base::Split(sceneId, '/');
    return segments.Count() == 2 ? segments.back() : "";
}

std::string AssetManager::GetAdditiveSceneFromId(std::string_view sceneId)
{
    return ToAdditive(GetSceneFromId(sceneId));
}

// "Forest_merged_bundle/Forest_merged" gives "forest_merged".
std::string AssetManager::GetAssetIdFromBundlePath(std::string_view sceneId)
{
    return base::Replace(base::ToLower(sceneId.substr(0, sceneId.find('/'))), BundleMark, "");
}

std::string AssetManager::GetBundlePath()
{
    return platform::Folders::Content() / "bundles/";
}

Ptr<base::Object> AssetManager::LoadNow(std::string_view assetId, const std::type_info& wanted, AssetStorage storage)
{
    // On a hit `storage` is ignored, so the entry keeps the lifetime it was first given.
    if (const Ptr<base::Object> cached = FindCached(assetId, wanted))
        return cached;

    const std::string id = base::ToLower(assetId);
    Ptr<base::Object> asset;
    if (const std::string bundleName = GetBundleFromId(id); bundleName.empty())
        asset = engine::LoadResource(id, wanted);
    else if (const Ptr<engine::Bundle> bundle = GetBundle(bundleName))
        asset = bundle->Load(std::string(engine::Bundle::PathPrefix) + id, wanted);
    // A failed load is not recorded, so the next request tries again.
    RegisterAsset(storage, asset, id);
    return asset;
}

Routine AssetManager::LoadAssetAsync(
    std::string assetId, WantedType wanted, AssetCallback loadedCallback, AssetStorage storage, bool unloadBundle)
{
    const std::string bundle = GetBundleFromId(assetId);
    if (!bundle.empty())
        co_await LoadBundleAsync(bundle);
    if (const Ptr<base::Object> cached = FindCached(assetId, wanted))
        co_return loadedCallback(cached);

    co_await NextFrame();
    // Another request may have loaded the same asset during the frame just waited; `LoadNow` looks
    // in the cache again and then reuses it.
    loadedCallback(LoadNow(assetId, wanted, storage));
    if (unloadBundle)
        UnloadBundle(bundle, false);
}

Ptr<base::Object> AssetManager::FindCached(std::string_view assetId, const std::type_info& wanted) const
{
    const Ptr<base::Object> cached
        = useBundles && !GetBundleFromId(assetId).empty() ? GetLoadedAsset(assetId) : nullptr;
    // The type is checked on the object itself. If the id is cached as another type, this reports
    // a miss and `LoadNow` loads the asset again, while the living entry stays.
    const base::Object* object = cached.Get();
    return object && base::TypeInfo{.Id = &typeid(*object)}.Is(wanted) ? cached : nullptr;
}

void AssetManager::RegisterAsset(AssetStorage storage, const Ptr<base::Object>& asset, std::string_view key)
{
    // An entry whose object has been destroyed counts as absent and may be replaced.
    const Ptr<base::Object> known = loadedAssetList.Get(key).obj;
    if (asset && storage != AssetStorage::CUSTOM && !(known && known->IsAlive()))
        loadedAssetList.Set(key, {asset, storage == AssetStorage::TEMPORARY});
}

Ptr<base::Object> AssetManager::GetLoadedAsset(std::string_view id) const
{
    const Ptr<base::Object> asset = loadedAssetList.Get(base::ToLower(id)).obj;
    return asset && asset->IsAlive() ? asset : nullptr;
}

void AssetManager::UnloadAsset(std::string_view assetId)
{
    loadedAssetList.Remove(base::ToLower(assetId));
}

void AssetManager::PurgeAssets()
{
    // The loop walks the old map, which `std::exchange` has moved out, so adding the permanent
    // entries back to the member does not disturb it.
    for (const auto& [key, info] : std::exchange(loadedAssetList, {})) {
        if (!info.temporary)
            loadedAssetList.Add(key, info);
    }
}

// Waits for no frame when the bundle is already open or bundles are off, so `cb` is then called
// straight away.
Routine AssetManager::LoadBundleAsync(std::string bundle, BundleCallback cb)
{
    const bool mustOpen = useBundles && !GetBundle(bundle);
    if (mustOpen) {
        co_await NextFrame();
        // Two requests for one bundle can both get here after their wait; `TryAdd` keeps the
        // first.
        if (const Ptr<engine::Bundle> opened = engine::Bundle::Open(bundle))
            assetBundles.TryAdd(base::ToLower(bundle), opened);
    }

    // Judged by the map and not by this call's own attempt, so a bundle that another request
    // opened meanwhile counts as success.
    const bool failed = mustOpen && !GetBundle(bundle);
    if (cb)
        cb(failed ? "error" : "");
    if (mustOpen && !failed)
        co_await NextFrame();
}

void AssetManager::LoadBundle(std::string bundle, BundleCallback cb)
{
    StartRoutine(LoadBundleAsync(std::move(bundle), std::move(cb)));
}

void AssetManager::LoadAllAssetsFromBundle(std::string bundleId, AssetStorage storage)
{
    LoadBundle(bundleId, Keep(this, [this, bundleId, storage](const std::string&) {
        if (const Ptr<engine::Bundle> bundle = GetBundle(bundleId)) {
            for (const auto& [name, asset] : bundle->LoadAll())
                RegisterAsset(storage, asset, name);
        }
    }));
}

// Cached assets keep their entries either way. Those destroyed by `unloadAll` are then treated as
// missing by `GetLoadedAsset`.
void AssetManager::UnloadBundle(std::string_view bundle, bool unloadAll)
{
    const Ptr<engine::Bundle> open = GetBundle(bundle);
    if (!open)
        return;
    assetBundles.Remove(base::ToLower(bundle));
    if (unloadAll)
        open->UnloadAll();
}

Ptr<engine::Bundle> AssetManager::GetBundle(std::string_view bundleId) const
{
    return useBundles ? assetBundles.Get(base::ToLower(bundleId)) : nullptr;
}

List<std::string> AssetManager::GetAssetNamesFromBundle(std::string_view bundleId, std::string_view filter) const
{
    const Ptr<engine::Bundle> bundle = GetBundle(bundleId);
    if (!bundle)
        return {};
    return bundle->AssetNames().FindAll([filter](const std::string& name) { return base::Contains(name, filter); });
}

void AssetManager::LoadScene(std::string sceneName, std::function<void()> cb)
{
    // Runs before the load starts, so temporary assets cached from here on last until the next
    // scene change.
    PurgeAssets();
    StartRoutine(_LoadScene(std::move(sceneName), std::move(cb)));
}

Routine AssetManager::_LoadScene(std::string sceneName, std::function<void()> cb)
{
    const std::string bundle = GetBundleFromId(sceneName);
    co_await LoadBundleAsync(bundle);
    co_await engine::LoadSceneAsync(GetSceneFromId(sceneName));
    // Let go only once the scene has loaded from it.
    UnloadBundle(bundle, false);

    if (WantsAdditiveScene(sceneName))
        co_await _LoadSceneAdditive(sceneName);
    if (cb)
        cb();
}

Routine AssetManager::_LoadSceneAdditive(std::string sceneName)
{
    const std::string bundle = ToAdditive(GetBundleFromId(sceneName));
    co_await LoadBundleAsync(bundle);
    // The companion is optional: if its bundle cannot be opened, the load ends here and
    // `_LoadScene` still calls back.
    if (useBundles && !GetBundle(bundle))
        co_return;
    co_await engine::LoadSceneAsync(GetAdditiveSceneFromId(sceneName), engine::SceneMode::Additive);
    UnloadBundle(bundle, false);
}

}  // namespace QEL
