/*
 * Loads scenes by reading their file as a template, cloning it and moving the clone's children
 * into a Scene. The cached template itself is left untouched, so the same scene can be loaded
 * again.
 */
#include "engine/assets/scene_loading.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/content.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template_builder.h"

namespace engine {
namespace {

Ptr<SceneObject> ReadScene(const ContentFile& file)
{
    TemplateBuilder builder(file);
    if (!builder.Root()->ComponentList().IsEmpty())
        file.Yaml().Fail("a scene has only children, and no components of its own");
    return builder.Finish().Lock();
}

const AssetKind Scenes{SceneEnding, ReadScene};

}  // namespace

Ref<Scene> LoadScene(std::string_view name, SceneMode mode)
{
    const ContentFile* file = ContentIndex::Files({}, SceneEnding).Find([&](const ContentFile* candidate) {
        return base::EqualsIgnoreCase(AssetKind::NameOf(*candidate), name);
    });
    if (!file) {
        base::LogError("There is no scene \"{}\"", name);
        return {};
    }
    // Read before any scene is replaced, so that a failure returns here while the open scenes are
    // still in place.
    const Ref<SceneObject> original = Content::Template(file->Key());
    if (!original)
        return {};

    const Ref<SceneObject> roots = Clone(original);
    const Ref<Scene> scene = (mode == SceneMode::Replace ? Scene::ReplaceAll : Scene::Add)(AssetKind::NameOf(*file));
    scene->AdoptChildren(roots);
    // The clone's root was just a carrier: its children now belong to the scene, and the empty
    // object must go before listeners are told.
    DestroyImmediate(roots);
    SceneLoaded();
    return scene;
}

Routine LoadSceneAsync(std::string name, SceneMode mode)
{
    co_await NextFrame();
    LoadScene(name, mode);
}

}  // namespace engine
