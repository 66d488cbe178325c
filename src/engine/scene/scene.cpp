/*
 * Keeps the open scenes and the hidden holder objects from which root objects hang. A scene's
 * roots are the children of its own holder; two more holders, made on first use, carry the objects
 * kept across scenes and the templates. Activity and destruction thus reach a root through its
 * holder, just as they reach a child through its parent. `Active` opens a scene when none is left,
 * so merely creating an object can lengthen the list.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component.h"

namespace engine {
namespace {

struct World {
    List<Ptr<Scene>> Scenes;
    Ref<Scene> Active;
    Ptr<SceneObject> Kept;
    Ptr<SceneObject> Detached;
};

/// Never destroyed: a program that exits without `Shutdown` must not run game destructors among dead statics.
World& TheWorld()
{
    static auto* world = new World;
    return *world;
}

void DestroyHolder(Ptr<SceneObject>& holder)
{
    DestroyImmediate(holder);
    // Emptied so that the getters make a new holder if one is asked for later.
    holder = nullptr;
}

}  // namespace

Ref<Scene> Scene::Active()
{
    World& world = TheWorld();
    if (!world.Active)
        world.Active = world.Scenes.IsEmpty() ? Add({}) : Ref<Scene>(world.Scenes.back());
    return world.Active;
}

Ref<Scene> Scene::Add(std::string name)
{
    TheWorld().Scenes.Add(New<Scene>(std::move(name)));
    return TheWorld().Scenes.back();
}

Ref<Scene> Scene::ReplaceAll(std::string name)
{
    const List<Ref<Scene>> former = All();
    const Ref<Scene> scene = Add(std::move(name));
    // Active before the old scenes go, so that roots created by their last hooks land in the new
    // one.
    scene->MakeActive();
    for (const Ref<Scene>& old : former) {
        // The last hooks of one scene may have unloaded another.
        if (old)
            old->Unload();
    }
    return scene;
}

Ref<Scene> Scene::Find(std::string_view name)
{
    return TheWorld().Scenes.Find([name](const Ptr<Scene>& scene) { return scene->_name == name; });
}

List<Ref<Scene>> Scene::All()
{
    return {TheWorld().Scenes.begin(), TheWorld().Scenes.end()};
}

List<Ref<SceneObject>> Scene::AllRoots()
{
    List<Ref<SceneObject>> roots;
    for (const SceneObject* holder : LiveHolders())
        roots.AddRange(holder->Children());
    return roots;
}

List<Ref<SceneObject>> Scene::DetachedRoots()
{
    return DetachedHolder().Children();
}

Scene::Scene(std::string name)
    : _name(std::move(name))
    , _holder(SceneObject::CreateHolder(true))
{
}

List<Ref<SceneObject>> Scene::Roots() const
{
    return _holder->Children();
}

void Scene::MakeActive()
{
    TheWorld().Active = this;
}

void Scene::AdoptChildren(const Ref<SceneObject>& detached)
{
    SceneObject::Components affected;
    for (const Ptr<SceneObject>& root : std::exchange(detached->_children, {})) {
        root->_parent = _holder.Get();
        _holder->_children.Add(root);
        root->InvalidateWorldPose();
        root->SpreadActivity(affected);
    }
    SceneObject::SyncHooks(affected);
}

void Scene::Unload()
{
    // Leaving the list may drop the last other hold on this scene, whose holder is still needed
    // below.
    const Ptr<Scene> hold = this;
    MarkDestroyed();
    // Off the list before its objects end, so that their last hooks no longer meet it in `Find` or
    // `All`.
    TheWorld().Scenes.Remove(hold);
    DestroyHolder(_holder);
}

SceneObject& Scene::ActiveHolder()
{
    return *Active()->_holder;
}

SceneObject& Scene::KeptHolder()
{
    Ptr<SceneObject>& holder = TheWorld().Kept;
    if (!holder)
        holder = SceneObject::CreateHolder(true);
    return *holder;
}

SceneObject& Scene::DetachedHolder()
{
    Ptr<SceneObject>& holder = TheWorld().Detached;
    if (!holder)
        holder = SceneObject::CreateHolder(false);
    return *holder;
}

std::vector<const SceneObject*> Scene::LiveHolders()
{
    std::vector<const SceneObject*> holders{&KeptHolder()};
    for (const Ptr<Scene>& scene : TheWorld().Scenes)
        holders.push_back(scene->_holder.Get());
    return holders;
}

/// The managers are kept objects, and the last hooks of everything else may still call them. Among the managers the
/// newest goes first for the same reason.
void Scene::DestroyEverything()
{
    World& world = TheWorld();
    // A loop that looks afresh each time, because a last hook that creates an object may open a
    // new scene through `Active`.
    while (!world.Scenes.IsEmpty() || KeptHolder().ChildCount() > 0) {
        if (world.Scenes.IsEmpty())
            DestroyImmediate(KeptHolder().ChildList().back());
        else
            world.Scenes.back()->Unload();
    }
    DestroyHolder(world.Kept);
    DestroyHolder(world.Detached);
}

}  // namespace engine
