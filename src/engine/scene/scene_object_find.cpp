/*
 * Answers lookups by name, path or tag by walking the hierarchy depth first. Searches across
 * scenes start from `Scene::AllRoots()`, the others from the object they are called on. `Collect`
 * gathers subtrees into lists of refs, while `Follow` matches a path name by name and stops at the
 * first hit. Nothing is cached, so each call pays for its walk.
 */
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void Collect(const SceneObject& object, Search search, List<Ref<SceneObject>>& found)
{
    found.Add(object.Object());
    for (const Ptr<SceneObject>& child : object.ChildList()) {
        // Only children are tested here, so the starting object is listed even when it is inactive
        // itself. `ObjectsInScenes` therefore tests each root before it calls this.
        if (search == IncludeInactive || child->IsActiveSelf())
            Collect(*child, search, found);
    }
}

List<Ref<SceneObject>> ObjectsInScenes(Search search)
{
    List<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : Scene::AllRoots()) {
        if (search == IncludeInactive || root->IsActiveSelf())
            Collect(*root, search, found);
    }
    return found;
}

/// Follows a path whose first name is that of `object`. Siblings may share a name, so each of them is tried.
Ref<SceneObject> Follow(const SceneObject& object, std::string_view path, Search search)
{
    if (!path.starts_with(object.Name()) || (search == ActiveOnly && !object.IsActiveSelf()))
        return {};
    path.remove_prefix(object.Name().size());
    if (path.empty())
        return object.Object();
    // A name has to match up to a '/' or the path's end: for an object `Hud`, the path `Hud/Tray`
    // leaves `/Tray` and goes on, but `Hudson` leaves `son` and fails.
    if (!path.starts_with('/'))
        return {};
    for (const Ptr<SceneObject>& child : object.ChildList()) {
        if (const Ref<SceneObject> found = Follow(*child, path.substr(1), search))
            return found;
    }
    return {};
}

template<class Objects>
Ref<SceneObject> FollowFromAny(const Objects& starts, std::string_view path, Search search)
{
    for (const auto& start : starts) {
        if (const Ref<SceneObject> found = Follow(*start, path, search))
            return found;
    }
    return {};
}

}  // namespace

Ref<SceneObject> SceneObject::Find(std::string_view path)
{
    if (path.starts_with('/'))
        return FollowFromAny(Scene::AllRoots(), path.substr(1), ActiveOnly);
    return FollowFromAny(ObjectsInScenes(ActiveOnly), path, ActiveOnly);
}

List<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag)
{
    return ObjectsInScenes(ActiveOnly).FindAll([tag](const Ref<SceneObject>& object) { return object->_tag == tag; });
}

int SceneObject::LiveCount()
{
    return ObjectsInScenes(IncludeInactive).Count();
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const
{
    return FollowFromAny(_children, path, IncludeInactive);
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const
{
    for (const Ptr<SceneObject>& child : _children) {
        if (child->_name == name)
            return child;
        // The child's whole subtree comes before its next sibling, so a match deep in the first
        // child wins over a second child of that name.
        if (const Ref<SceneObject> found = child->FindDescendant(name))
            return found;
    }
    return {};
}

List<Ref<SceneObject>> SceneObject::SelfAndDescendants(Search search) const
{
    List<Ref<SceneObject>> found;
    Collect(*this, search, found);
    return found;
}

}  // namespace engine
