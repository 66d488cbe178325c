#pragma once

#include "engine/scene/entity.h"
#include "engine/scene/math.h"

#include <string>

namespace engine {

class Placement;

/// What stays the same when an object gets another parent.
enum class KeepPose { World, Local };

/// A named node of the scene with a pose, ordered children and components.
class SceneObject final : public Entity {
public:
    /// An active object at its parent's origin and on its layer; without a parent, a root of the active scene.
    static Ref<SceneObject> Create(std::string name = "Object", const Ref<SceneObject>& parent = {});
    /// An object outside every scene. It and all below it count as inactive, so no hook runs until `EnterScene`.
    /// Templates stay like this, and clones are built like this.
    static Ref<SceneObject> CreateDetached(std::string name);

    /// The first active object of that name, or at the end of that path: "Hud/Tray", or "/Hud/Tray" from a root.
    static Ref<SceneObject> Find(std::string_view path);
    static List<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    /// The number of objects in all scenes, active or not.
    static int LiveCount();

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// From 0 to 31; cameras and casts choose layers by a mask.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself, like all its ancestors, and in a scene.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Outside every scene: a template, a part of one, or a clone under construction.
    bool IsDetached() const;

    /// Empty for a root.
    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root() const;
    /// Makes this the parent's last child; an empty parent makes it a root of its scene.
    void SetParent(const Ref<SceneObject>& parent, KeepPose keep = KeepPose::World);
    /// Brings a detached object to life, under the parent or else as a root of the active scene.
    void EnterScene(const Ref<SceneObject>& parent = {}, KeepPose keep = KeepPose::Local);
    /// Lets a root object survive every change of scene. An object with a parent shares the fate of its root.
    void KeepAcrossScenes();
    /// Also true for the ancestor itself.
    bool IsChildOf(const Ref<SceneObject>& ancestor) const;

    int ChildCount() const { return _children.Count(); }
    Ref<SceneObject> Child(int index) const { return _children[index]; }
    /// A copy, so a loop over it may change the hierarchy.
    List<Ref<SceneObject>> Children() const;
    /// The child of that name, or the descendant at that path ("Frame/Title"), active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name anywhere below, depth first, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// This object and all below it, depth first.
    List<Ref<SceneObject>> SelfAndDescendants(Search search = IncludeInactive) const;
    /// `Destroy` for each child.
    void DestroyChildren();

    int SiblingIndex() const;
    /// An index out of range means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    /// The live lists, for walks that run no game code.
    const List<Ptr<SceneObject>>& ChildList() const { return _children; }
    const List<Ptr<Component>>& ComponentList() const { return _components; }
    /// Null when there is none. Do not store it.
    Placement* GetPlacement() const { return _placement; }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const;
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);
    /// At the parent's origin, unturned and at scale 1.
    void ResetLocalPose();

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const;
    /// Only approximate below a parent that is scaled unevenly.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees);

    Vec3 Right() const;
    Vec3 Up() const;
    Vec3 Forward() const;
    /// Moves along, and turns about, the object's own axes.
    void Translate(Vec3 offset);
    void Rotate(Vec3 degrees);
    /// Swings the object round an axis through a point, both in world space.
    /// Points the forward axis at a world position; does nothing when already standing there.
    void LookAt(Vec3 target, Vec3 up = Axis::Up);

    const Mat4& LocalToWorld() const;
    /// An axis that is scaled to nothing maps to 0.
    const Mat4& WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;

private:
    friend class Component;
    friend class Entity;
    friend class Placement;
    friend class Scene;
    friend struct ComponentQuery;

    using Components = std::vector<Component*>;

    explicit SceneObject(std::string name);
    static Ptr<SceneObject> CreateUnlinked(std::string name);
    /// The hidden parent of a scene's roots, or of all detached objects.
    static Ptr<SceneObject> CreateHolder(bool active);
    static Ref<SceneObject> CreateUnder(SceneObject& parent, std::string name);

    SceneObject& Holder() const;
    void MoveUnder(SceneObject& parent, KeepPose keep);
    void Attach(const Ptr<Component>& component);
    void Detach(Component& component);
    void TellChildrenChanged();

    void SyncActivity();
    void SpreadActivity(Components& affected);
    static void SyncHooks(const Components& affected);
    void DestroyNow() override;
    void RunLastHooks();
    void Bury();

    /// Sets the local pose to what would give the present world pose below another parent.
    void ExpressPoseIn(const SceneObject& parent);
    void InvalidateWorldPose();
    void UpdateWorldPose() const;

    std::string _name;
    std::string _tag;
    SceneObject* _parent = nullptr;
    List<Ptr<SceneObject>> _children;
    List<Ptr<Component>> _components;
    Placement* _placement = nullptr;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld;
    mutable Quat _worldRotation;
    mutable bool _worldPoseStale = true;
    mutable Mat4 _worldToLocal;
    mutable bool _worldToLocalStale = true;

    uint8_t _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isHolder = false;
    bool _ending = false;
};

}  // namespace engine

using engine::KeepPose;
using engine::SceneObject;
