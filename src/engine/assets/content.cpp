/*
 * Finds the file and kind that an id means, reads the asset once and keeps it in a cache.
 * `FindSource` resolves the id, `ReadOnce` answers from the cache or reads through the kind, and
 * the public functions differ mainly in how they treat a missing or malformed asset. The order of
 * the cache matters: when a read fails, everything entered since it began is dropped.
 */
#include "engine/assets/content.h"

#include "base/text.h"
#include "base/type_info.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/content_reader.h"
#include "engine/assets/template_builder.h"
#include "engine/scene/frame.h"
#include "engine/scene/guarded.h"

#include <fmt/core.h>

#include <unordered_set>

namespace engine {
namespace {

constexpr std::string_view YamlEnding = ".yaml";

/// A file, and what to load it as.
struct Source {
    const ContentFile* File = nullptr;
    // Part of the key, because kinds that share an ending can make different assets from one file.
    const AssetKind* Kind = nullptr;

    bool operator==(const Source&) const = default;
};

}  // namespace
}  // namespace engine

// Must be declared before the first map keyed by `Source`. Kinds of the same file share a hash,
// and `==` tells them apart.
template<>
struct std::hash<engine::Source> {
    size_t operator()(const engine::Source& source) const { return std::hash<const void*>()(source.File); }
};

namespace engine {
namespace {

struct Cache {
    /// In the order in which loading began. An entry is empty while its asset is being read.
    base::OrderedMap<Source, Ptr<base::Object>> Loaded;
    // Bare addresses that keep nothing alive, so each must go when its asset is forgotten.
    std::unordered_set<const base::Object*> Assets;
};

/// Never destroyed, like the scenes: assets may hold things of the graphics device.
Cache& TheCache()
{
    static auto* cache = new Cache;
    return *cache;
}

const ShutdownStep ForgetAssets{[] { TheCache() = {}; }};

void Remember(Source source, const Ptr<base::Object>& asset)
{
    TheCache().Loaded.Set(source, asset);
    TheCache().Assets.insert(asset.Get());
}

void Forget(Source source)
{
    // Held here so that the asset outlives its entry until the steps below are done.
    const Ptr<base::Object> asset = TheCache().Loaded.Get(source);
    TheCache().Loaded.Remove(source);
    TheCache().Assets.erase(asset.Get());
    DestroyImmediate(asset.As<SceneObject>());
}

template<class Test>
bool ForgetAll(Test test)
{
    // Collected first, because removing entries during the loop would disturb it. The test sees
    // the entries in loading order, which `ReadOnce` relies on.
    std::vector<Source> sources;
    for (const auto& [source, asset] : TheCache().Loaded) {
        if (test(source, asset))
            sources.push_back(source);
    }
    std::ranges::for_each(sources, Forget);
    return !sources.empty();
}

Ptr<SceneObject> ReadTemplate(const ContentFile& file)
{
    TemplateBuilder builder(file);
    // Known before its fields are read, so that templates can refer to each other.
    Remember({&file, AssetKind::Of(file)}, builder.Root().Lock());
    return builder.Finish().Lock();
}

Ptr<base::Object> ReadRecord(const ContentFile& file)
{
    return ContentReader().ReadNew(file.Yaml(), typeid(base::Object));
}

// This ending also fits ".asset.yaml" and ".data.yaml" files, but the longer endings are matched
// first, so those never load as templates.
const AssetKind Templates{YamlEnding, ReadTemplate};
const AssetKind Records{".asset.yaml", ReadRecord};
const AssetKind Documents{".data.yaml", [](const ContentFile& file) { return New<base::Json>(file.Yaml()); }};

Source FindSource(std::string_view id, const std::type_info& wanted)
{
    std::string key = base::ToLower(id);
    if (key.ends_with(Content::TemplateExtension))
        key.replace(key.rfind('.'), key.npos, YamlEnding);

    const auto find = [&](const AssetKind* kind) -> Source {
        // For ".mat.yaml", the id "ui/gold" is tried as "ui/gold.mat.yaml", "ui/gold" and
        // "ui/gold.yaml". The last serves ids that lack only ".yaml", such as "ui/gold.mat".
        for (const std::string_view ending : {kind->Ending(), std::string_view(), YamlEnding}) {
            const ContentFile* file = kind->MayGive(wanted) ? ContentIndex::Find(key + std::string(ending)) : nullptr;
            if (file && kind->Takes(*file))
                return {file, kind};
        }
        return {};
    };
    // Templates win when an id fits several files, then the longest ending.
    Source source = find(&Templates);
    for (const AssetKind* kind : AssetKind::All())
        source = source.File ? source : find(kind);
    return source;
}

Ptr<base::Object> ReadOnce(Source source)
{
    auto& loaded = TheCache().Loaded;
    // An empty entry means that the asset is still being read further up the call stack. One that
    // was destroyed since is forgotten and read anew.
    if (const Ptr<base::Object>* known = loaded.Find(source)) {
        if (!*known)
            throw base::JsonError(fmt::format("content/{}: the asset needs itself", source.File->Path()));
        if ((*known)->IsAlive())
            return *known;
        Forget(source);
    }

    // The number of entries from before this read. The test in the handler counts it down, so with
    // 2 it spares the first two entries and forgets the rest.
    int earlier = loaded.Count();
    loaded.Add(source, nullptr);
    try {
        const Ptr<base::Object> asset = source.Kind->Read(*source.File);
        // Without an asset the empty entry must go, or the next request would be taken for a
        // cycle.
        asset ? Remember(source, asset) : Forget(source);
        return asset;
    } catch (...) {
        // What was loaded on the way may refer to the broken asset.
        ForgetAll([&](Source, const Ptr<base::Object>&) { return earlier-- <= 0; });
        throw;
    }
}

}  // namespace

const ContentFile* Content::Locate(std::string_view id, const std::type_info& wanted)
{
    return FindSource(id, wanted).File;
}

Ptr<base::Object> Content::Read(std::string_view id, const std::type_info& wanted)
{
    const Source source = FindSource(id, wanted);
    return source.File ? ReadOnce(source) : nullptr;
}

Ptr<base::Object> Content::Load(std::string_view id, const std::type_info& wanted)
{
    Ptr<base::Object> asset;
    // `asset` stays empty if `Read` throws.
    Guarded(id, nullptr, [&] { asset = Read(id, wanted); });
    return asset;
}

Ptr<base::Object> Content::Require(const base::Json& id, const std::type_info& wanted)
{
    const Ptr<base::Object> asset = Read(id.AsText(), wanted);
    // The second search accepts any class, which tells a missing asset from one of the wrong kind.
    if (!asset)
        id.Fail(fmt::format("there is no asset \"{}\"{}", id.AsText(), Locate(id.AsText()) ? " of that kind" : ""));
    return asset;
}

Ref<SceneObject> Content::Template(std::string_view id)
{
    return Load<SceneObject>(id);
}

bool Content::IsAsset(const base::Object& object)
{
    return TheCache().Assets.contains(&object);
}

void Content::Unload(const ContentFile& file)
{
    ForgetAll([&](Source source, const Ptr<base::Object>&) { return source.File == &file; });
}

void Content::UnloadUnused()
{
    const auto isUnused = [](Source source, const Ptr<base::Object>& asset) {
        // Empty entries are skipped because their assets are still being read.
        return asset && source.Kind != &Templates && !asset->IsShared();
    };
    // Forgetting a material may free its textures.
    while (ForgetAll(isUnused)) {}
}

}  // namespace engine
