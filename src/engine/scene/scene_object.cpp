/*
 * Builds the object tree and keeps its links, activity and hooks in step. A child hangs in its
 * parent's `_children` and points back through `_parent`, and the two must change together. At the
 * top of a linked tree sits a holder, which `Parent` hides, so that a root appears to have no
 * parent. A change of activity first settles the whole subtree and only then runs hooks, since
 * these may call back in here. Destruction has a fixed order: switch off, run the last hooks,
 * leave the parent, bury.
 */
#include "engine/scene/scene_object.h"

#include "base/error.h"
#include "engine/scene/destroyer.h"
#include "engine/scene/placement.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

namespace engine {

SceneObject::SceneObject(std::string name)
    : _name(std::move(name))
{
    _sceneObject = this;
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent)
{
    return CreateUnder(parent ? *parent : Scene::ActiveHolder(), std::move(name));
}

Ref<SceneObject> SceneObject::CreateDetached(std::string name)
{
    return CreateUnder(Scene::DetachedHolder(), std::move(name));
}

Ptr<SceneObject> SceneObject::CreateUnlinked(std::string name)
{
    const Ptr<SceneObject> object = new SceneObject(std::move(name));
    object->Release();  // The maker's hold, which `New` would have passed on.
    return object;
}

Ptr<SceneObject> SceneObject::CreateHolder(bool active)
{
    Ptr<SceneObject> holder = CreateUnlinked({});
    holder->_isHolder = true;
    holder->_activeInHierarchy = active;
    return holder;
}

Ref<SceneObject> SceneObject::CreateUnder(SceneObject& parent, std::string name)
{
    Ptr<SceneObject> object = CreateUnlinked(std::move(name));
    // Taken now, because the move below empties `object`.
    const Ref<SceneObject> created = object;
    object->_parent = &parent;
    object->_layer = parent._layer;
    object->_activeInHierarchy = parent._activeInHierarchy;
    parent._children.Add(std::move(object));
    parent.TellChildrenChanged();
    return created;
}

std::string SceneObject::Path() const
{
    // For B below the root A this gives `A/B`; the holder above A adds nothing.
    return Parent() ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw base::Error(fmt::format("There is no layer {}", layer));
    _layer = static_cast<uint8_t>(layer);
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) == active)
        return;
    SyncActivity();
    if (_parent)
        _parent->TellChildrenChanged();
}

bool SceneObject::IsDetached() const
{
    return &Holder() == &Scene::DetachedHolder();
}

Ref<SceneObject> SceneObject::Parent() const
{
    return _parent && !_parent->_isHolder ? _parent : nullptr;
}

Ref<SceneObject> SceneObject::Root() const
{
    return Parent() ? _parent->Root() : Object();
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, KeepPose keep)
{
    // Without a parent the object becomes a root where it already is, be that a scene, the kept
    // objects or the templates.
    MoveUnder(parent ? *parent : Holder(), keep);
}

void SceneObject::EnterScene(const Ref<SceneObject>& parent, KeepPose keep)
{
    // Unlike `SetParent`, this goes to the active scene when no parent is given.
    MoveUnder(parent ? *parent : Scene::ActiveHolder(), keep);
}

void SceneObject::KeepAcrossScenes()
{
    if (!Parent())
        MoveUnder(Scene::KeptHolder(), KeepPose::Local);
}

bool SceneObject::IsChildOf(const Ref<SceneObject>& ancestor) const
{
    // An object counts as below itself, which lets `MoveUnder` refuse that case too; a null
    // ancestor gives false.
    const SceneObject* wanted = ancestor.Get();
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (object == wanted)
            return true;
    }
    return false;
}

List<Ref<SceneObject>> SceneObject::Children() const
{
    return {_children.begin(), _children.end()};
}

void SceneObject::DestroyChildren()
{
    // This walks the live list, so `Destroy` must not take a child out of it during the call.
    for (const Ptr<SceneObject>& child : _children)
        Destroy(child);
}

int SceneObject::SiblingIndex() const
{
    if (!_parent)
        return 0;
    // The newest children come and go most often.
    int index = _parent->ChildCount() - 1;
    // There is no lower bound: the search relies on a linked object being in its parent's list.
    while (_parent->_children[index].Get() != this)
        --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    List<Ptr<SceneObject>>& siblings = _parent->_children;
    const int from = SiblingIndex();
    // An index outside the list, such as -1, means the last place.
    const int to = siblings.HasIndex(index) ? index : siblings.Count() - 1;
    if (from == to)
        return;
    // `to` counts in the list without the moved object: in A, B, C, taking A from 0 leaves B, C,
    // and inserting at 2 gives B, C, A.
    siblings.Insert(to, siblings.TakeAt(from));
    _parent->TellChildrenChanged();
}

SceneObject& SceneObject::Holder() const
{
    SceneObject* top = &LiveObject();
    while (top->_parent)
        top = top->_parent;
    return *top;
}

void SceneObject::MoveUnder(SceneObject& parent, KeepPose keep)
{
    // An object that is ending stays put, because `DestroyNow` has yet to take it out of its
    // parent.
    if (_ending || _parent == &parent)
        return;
    if (parent.IsChildOf(this))
        throw base::Error(fmt::format("{} cannot be put below itself", Path()));

    // Done while the old parent is still linked, since the present world pose depends on it.
    if (keep == KeepPose::World)
        ExpressPoseIn(parent);
    SceneObject& formerParent = *_parent;
    // `SiblingIndex` searches the old parent's list, so `_parent` may change only after this.
    parent._children.Add(formerParent._children.TakeAt(SiblingIndex()));
    _parent = &parent;
    InvalidateWorldPose();
    if (_placement)
        _placement->OnReparented(keep == KeepPose::World);

    // Hooks start here, when both lists, the parent link and the placement are already up to date.
    SyncActivity();
    formerParent.TellChildrenChanged();
    parent.TellChildrenChanged();
}

void SceneObject::Attach(const Ptr<Component>& component)
{
    if (component->_sceneObject || !component->IsAlive())
        throw base::Error("Only a new component can be added to an object");
    component->_sceneObject = this;
    _components.Add(component);
    // The component is linked by now, so `OnAttached` can reach its object; its hooks follow after
    // that.
    component->OnAttachedToObject();
    component->SyncHooks();
}

void SceneObject::Detach(Component& component)
{
    if (_placement == &component)
        _placement = nullptr;
    _components.Remove(&component);
}

void SceneObject::TellChildrenChanged()
{
    // Count and activity are read anew each round, because a hook may add or remove components or
    // switch the object off.
    for (int i = 0; _activeInHierarchy && i < _components.Count(); ++i) {
        if (Component& component = *_components[i]; component._heardEnabled)
            component.RunHook("OnChildrenChanged", &Component::OnChildrenChanged);
    }
}

/// The whole subtree changes before the first hook runs, so that every hook sees a consistent scene.
void SceneObject::SyncActivity()
{
    Components affected;
    SpreadActivity(affected);
    // Routines end before the hooks run, so a hook finds none of the old ones still going.
    if (!_activeInHierarchy) {
        for (Component* component : affected)
            component->StopAllRoutines();
    }
    SyncHooks(affected);
}

void SceneObject::SyncHooks(const Components& affected)
{
    for (Component* component : affected)
        component->SyncHooks();
}

void SceneObject::SpreadActivity(Components& affected)
{
    // An object without a parent comes out inactive; holders get their state from `CreateHolder`
    // instead.
    const bool active = _activeSelf && !_ending && _parent && _parent->_activeInHierarchy;
    // If this object's state stays the same, nothing below it can change either: one that is
    // switched off itself shields its children when its parent turns on.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const Ptr<Component>& component : _components)
        affected.push_back(component.Get());
    for (const Ptr<SceneObject>& child : _children)
        child->SpreadActivity(affected);
}

void SceneObject::DestroyNow()
{
    // Stops a second call that comes from one of the object's own hooks.
    if (std::exchange(_ending, true))
        return;
    _doomed = true;
    // With `_ending` set the object counts as inactive, so this switches off the whole subtree
    // before the last hooks.
    SyncActivity();
    RunLastHooks();
    // A last hook may have destroyed an ancestor, which buries this object along with it.
    if (!IsAlive())
        return;

    SceneObject* parent = _parent;
    // Looked up after the hooks, which may have changed the order of siblings. `self` keeps the
    // object alive while it is buried.
    const Ptr<SceneObject> self = parent ? parent->_children.TakeAt(SiblingIndex()) : nullptr;
    Bury();
    if (parent)
        parent->TellChildrenChanged();
}

void SceneObject::RunLastHooks()
{
    _ending = true;
    _doomed = true;
    // Both loops walk copies, because a hook may add or remove components and children.
    for (const Ptr<Component>& component : List<Ptr<Component>>(_components))
        component->RunLastHooks();
    for (const Ptr<SceneObject>& child : List<Ptr<SceneObject>>(_children)) {
        // A hook may have moved this child to another parent, where it lives on.
        if (child->_parent == this)
            child->RunLastHooks();
    }
}

void SceneObject::Bury()
{
    for (const Ptr<Component>& component : _components)
        Destroyer::Bury(*component);
    for (const Ptr<SceneObject>& child : _children)
        child->Bury();
    Destroyer::Bury(*this);
    // The links are cut only after the walk, since these lists may hold the last references to
    // what was just buried.
    _components.Clear();
    _children.Clear();
    _placement = nullptr;
    _parent = nullptr;
    // A child created during the last hooks was not in the copied list, so it is first marked
    // here.
    _ending = true;
}

}  // namespace engine
