/*
 * Names scene objects by their path and finds them again from a whole path or the end of one.
 * `UniquePath` writes numbers and "(Clone)" in full, and `PathEndsIn` matches from the last name
 * upwards, with both optional. Both take a number from `Namesakes`, so it holds only until a
 * sibling of that name appears, goes or is switched on or off.
 */
#include "tools/drive/object_names.h"

#include "engine/scene/scene.h"

#include <fmt/core.h>

namespace drive {
namespace {

constexpr std::string_view CloneSuffix = "(Clone)";

/// The active objects that have the same name and parent, itself among them.
List<Ref<SceneObject>> Namesakes(const Ref<SceneObject>& object)
{
    const Ref<SceneObject> parent = object->Parent();
    return (parent ? parent->Children() : engine::Scene::AllRoots()).FindAll([&](const Ref<SceneObject>& sibling) {
        return sibling->IsActiveSelf() && sibling->Name() == object->Name();
    });
}

std::string Number(const Ref<SceneObject>& object)
{
    return fmt::format("[{}]", Namesakes(object).IndexOf(object) + 1);
}

bool CutSuffix(std::string_view& text, std::string_view suffix)
{
    if (!text.ends_with(suffix))
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

/// Works from the end and never splits at slashes, because a name may hold one.
bool PathEndsIn(const Ref<SceneObject>& object, std::string_view path)
{
    // A name that holds a slash can be found by its last part: "B" finds an object called "A/B".
    std::string_view name = object->Name();
    if (name.ends_with(fmt::format("/{}", path)))
        return true;
    // Counting the siblings is the slow part, so it is done only for a path that ends in a bracket
    // and has the name in it somewhere.
    if (path.ends_with(']') && path.find(name.substr(0, name.find(CloneSuffix))) != path.npos)
        CutSuffix(path, Number(object));
    // For "List/Cell[2]" and the second "Cell(Clone)", the number is cut first, then the name
    // fails once, loses its suffix and fits. "List/" remains, and the parent is asked about
    // "List".
    while (!CutSuffix(path, name)) {
        if (!CutSuffix(name, CloneSuffix))
            return false;
    }
    if (path.empty())
        return true;
    if (!CutSuffix(path, "/"))
        return false;
    const Ref<SceneObject> parent = object->Parent();
    // Nothing left after the slash means that the path began with it, so this object must be a
    // root.
    return path.empty() ? !parent : parent && PathEndsIn(parent, path);
}

}  // namespace

std::string UniquePath(const Ref<SceneObject>& object)
{
    const std::string name = object->Name() + (Namesakes(object).Count() > 1 ? Number(object) : "");
    return object->Parent() ? UniquePath(object->Parent()) + '/' + name : name;
}

List<Ref<SceneObject>> ActiveObjects()
{
    List<Ref<SceneObject>> objects;
    for (const Ref<SceneObject>& root : engine::Scene::AllRoots()) {
        if (root->IsActiveSelf())
            objects.AddRange(root->SelfAndDescendants(engine::ActiveOnly));
    }
    return objects;
}

List<Ref<SceneObject>> ObjectsNamed(std::string_view name)
{
    return ActiveObjects().FindAll([name](const Ref<SceneObject>& object) { return PathEndsIn(object, name); });
}

}  // namespace drive
