/*
 * Resolves a path to an asset ID, loads the asset through the asset manager, and hands out the
 * template, a copy of it, or the sprite of its root image. The direct calls and those with a
 * callback share the same helpers, so they treat a missing asset alike: the result is empty.
 */
#include "ui/framework/assets/ui_manager.h"

#include "base/text.h"
#include "engine/assets/bundle.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/image.h"

#include <filesystem>

namespace UI {
namespace {

constexpr auto UIBundle = "ui_bundle";

// "UI/Widgets/StatWidget" becomes "ui_bundle/UI/Widgets/StatWidget.prefab"; an absolute path gets
// only the ending.
std::string AssetId(std::string_view path, bool absolute)
{
    return absolute ? fmt::format("{}.prefab", path) : fmt::format("{}/{}.prefab", UIBundle, path);
}

Ref<SceneObject> TemplateOrInstance(const Ref<SceneObject>& original, bool instantiate)
{
    return original && instantiate ? Instantiate(original) : original;
}

Ptr<engine::Sprite> SpriteOf(const Ref<SceneObject>& original)
{
    // Reads the image from the template itself, so no copy has to be made for a sprite.
    const Ref<engine::Image> image = original ? original->GetComponent<engine::Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

}  // namespace

Ref<SceneObject> UIManager::InstantiateUnder(std::string_view fullPath, const Ref<SceneObject>& parent)
{
    // Asks for the template only, since a copy made by LoadPrefab would be an extra object without
    // the parent.
    const Ref<SceneObject> original = LoadPrefab(fullPath, false);
    return original ? Instantiate(original, parent) : nullptr;
}

Ref<SceneObject> UIManager::LoadPrefab(std::string_view fullPath, bool instantiate, bool, AssetStorage storage)
{
    return TemplateOrInstance(AssetManager::Instance()->LoadAsset(AssetId(fullPath, false), storage), instantiate);
}

Ref<SceneObject> UIManager::LoadPrefabAbsolute(std::string_view fullPath, bool instantiate, bool, AssetStorage storage)
{
    return TemplateOrInstance(AssetManager::Instance()->LoadAsset(AssetId(fullPath, true), storage), instantiate);
}

void UIManager::LoadPrefabAsync(std::string_view fullPath, std::function<void(Ref<SceneObject>)> callback,
    bool instantiate, bool, AssetStorage storage)
{
    const auto onLoaded = [callback = std::move(callback), instantiate](Ref<SceneObject> original) {
        // The copy is made even when there is no callback to receive it.
        const Ref<SceneObject> result = TemplateOrInstance(original, instantiate);
        if (callback)
            callback(result);
    };
    AssetManager::Instance()->LoadAsset<SceneObject>(AssetId(fullPath, false), onLoaded, storage);
}

Ptr<engine::Sprite> UIManager::LoadSprite(std::string_view fullPath, bool absolute, AssetStorage storage)
{
    return SpriteOf(AssetManager::Instance()->LoadAsset(AssetId(fullPath, absolute), storage));
}

// The callback is called unchecked, so it must not be empty.
void UIManager::LoadSpriteAsync(
    std::string_view fullPath, std::function<void(Ptr<engine::Sprite>)> callback, bool absolute)
{
    const auto onLoaded = [callback = std::move(callback)](Ref<SceneObject> original) { callback(SpriteOf(original)); };
    AssetManager::Instance()->LoadAsset<SceneObject>(AssetId(fullPath, absolute), onLoaded, AssetStorage::TEMPORARY);
}

bool UIManager::PrefabExists(std::string_view fullPath)
{
    const std::string id = AssetId(fullPath, false);
    if (!AssetManager::useBundles)
        return std::filesystem::exists(AssetManager::GetBundlePath() + id);
    const Ptr<engine::Bundle> bundle = AssetManager::Instance()->GetBundle(UIBundle);
    // The bundle's names are compared with the ID in lower case behind the engine's prefix. If the
    // bundle cannot be had, the answer is false.
    return bundle && bundle->AssetNames().Contains(std::string(engine::Bundle::PathPrefix) + base::ToLower(id));
}

}  // namespace UI
