#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// A named set of root objects that are destroyed together. There is always an active scene, which gets new roots.
class Scene : public base::Object {
public:
    static Ref<Scene> Active();
    /// Opens an empty scene beside the others, and leaves the active one as it is.
    static Ref<Scene> Add(std::string name);
    /// Unloads every scene, then opens an empty one and makes it active.
    static Ref<Scene> ReplaceAll(std::string name);
    static Ref<Scene> Find(std::string_view name);
    /// In the order in which they were opened.
    static List<Ref<Scene>> All();
    /// The roots that are kept across scenes, then those of each scene.
    static List<Ref<SceneObject>> AllRoots();
    /// The roots of all templates.
    static List<Ref<SceneObject>> DetachedRoots();

    explicit Scene(std::string name);

    const std::string& Name() const { return _name; }
    List<Ref<SceneObject>> Roots() const;
    void MakeActive();
    /// Makes all children of a detached object roots of this scene, before the first of their hooks runs.
    void AdoptChildren(const Ref<SceneObject>& detached);
    /// Destroys the scene and its objects inside this call.
    void Unload();

private:
    friend class SceneObject;
    friend struct ComponentQuery;
    friend void Shutdown();

    static SceneObject& ActiveHolder();
    static SceneObject& KeptHolder();
    static SceneObject& DetachedHolder();
    /// Of the kept objects and of each scene.
    static std::vector<const SceneObject*> LiveHolders();
    static void DestroyEverything();

    std::string _name;
    Ptr<SceneObject> _holder;
};

}  // namespace engine
