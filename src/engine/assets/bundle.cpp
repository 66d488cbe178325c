/*
 * Presents the content files below one folder as a bundle, with listing, loading and unloading.
 * `Open` picks the files once, and the other methods work on that fixed list while `Content`
 * finds, reads and caches the assets.
 */
#include "engine/assets/bundle.h"

#include "base/text.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/scene_loading.h"

namespace engine {
namespace {

/// Scenes are loaded by name, and what no kind reads is no asset.
bool IsListed(const ContentFile* file)
{
    const AssetKind* kind = AssetKind::Of(*file);
    return kind && kind->Ending() != SceneEnding;
}

std::string PathOf(const ContentFile* file)
{
    // "ui/shop.yaml" is listed as "assets/bundles/ui/shop.prefab" and "ui/gold.mat.yaml" as
    // "assets/bundles/ui/gold.mat". The kind is not checked for null, so the file must have passed
    // `IsListed`.
    constexpr std::string_view Yaml = ".yaml";
    std::string path = std::string(Bundle::PathPrefix) + file->Key();
    if (path.ends_with(Yaml))
        path.replace(
            path.rfind('.'), path.npos, AssetKind::Of(*file)->Ending() == Yaml ? Content::TemplateExtension : "");
    return path;
}

}  // namespace

Ptr<Bundle> Bundle::Open(std::string_view name)
{
    // The slashes make whole folder names match, at the start of the key or deeper: "ui" fits
    // "ui/a.yaml" and "menu/ui/a.yaml", but not "gui/a.yaml".
    const std::string folder = '/' + base::ToLower(name) + '/';
    const List<const ContentFile*> files = ContentIndex::Files().FindAll([&](const ContentFile* file) {
        const std::string_view key = file->Key();
        return file->Store() == ContentStore::Bundles
            && (key.starts_with(std::string_view(folder).substr(1)) || base::Contains(key, folder));
    });
    // A folder whose files are all unlisted still gives a bundle, an empty one.
    return files.IsEmpty() ? nullptr : New<Bundle>(files.FindAll(IsListed));
}

Bundle::Bundle(List<const ContentFile*> files)
    : _files(std::move(files))
{
}

List<std::string> Bundle::AssetNames() const
{
    return _files.Map(PathOf);
}

Ptr<base::Object> Bundle::Load(std::string_view path, const std::type_info& wanted) const
{
    if (!base::ToLower(path).starts_with(PathPrefix))
        return nullptr;
    const std::string_view id = path.substr(PathPrefix.size());
    // An id that leads to a file outside this bundle gives nothing, even if the asset exists.
    return _files.Contains(Content::Locate(id, wanted)) ? Content::Load(id, wanted) : nullptr;
}

List<std::pair<std::string, Ptr<base::Object>>> Bundle::LoadAll() const
{
    List<std::pair<std::string, Ptr<base::Object>>> assets;
    for (const ContentFile* file : _files) {
        // An asset that fails to load is left out, so the result can be shorter than `AssetNames`.
        if (const Ptr<base::Object> asset = Content::Load(file->Key()))
            assets.Add({AssetKind::NameOf(*file), asset});
    }
    return assets;
}

void Bundle::UnloadAll()
{
    for (const ContentFile* file : _files)
        Content::Unload(*file);
}

Ptr<base::Object> LoadResource(std::string_view path, const std::type_info& wanted)
{
    const ContentFile* file = Content::Locate(path, wanted);
    return file && file->Store() != ContentStore::Bundles ? Content::Load(path, wanted) : nullptr;
}

}  // namespace engine
