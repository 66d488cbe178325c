#pragma once

#include "engine/scene/component.h"

namespace engine {

namespace detail {
/// Returns the copy of `original` itself.
Entity& CloneEntity(const Entity& original);
Ptr<base::Object> CloneRecord(const Ptr<base::Object>& original);
}  // namespace detail

/// Copies a template or a live object with all below it, and appends "(Clone)" to the name. Described fields are
/// copied in depth, references within the copy lead to the copy, assets are shared, and all else starts fresh.
/// Given a component, it copies the component's object and returns the component's copy.
/// The copy is detached, so that it can be set up before `EnterScene` runs its hooks.
template<class T>
Ref<T> Clone(const Ref<T>& original)
{
    return static_cast<T*>(&detail::CloneEntity(*original));
}

/// A clone that is brought to life under the parent, or else as a root of the active scene.
/// It is empty when it destroyed itself at once.
template<class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = {}, KeepPose keep = KeepPose::Local)
{
    const Ref<T> clone = Clone(original);
    const Ref<SceneObject> object = static_cast<const Entity&>(*clone).Object();
    if (keep == KeepPose::World) {
        const SceneObject& source = *static_cast<const Entity&>(*original).Object();
        object->SetLocalPose(source.Position(), source.Rotation(), source.WorldScale());
    }
    object->EnterScene(parent, keep);
    return clone;
}

/// The same at a pose in the world, which the clone's first hooks already see.
template<class T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Quat rotation, const Ref<SceneObject>& parent = {})
{
    const Ref<T> clone = Clone(original);
    const Ref<SceneObject> object = static_cast<const Entity&>(*clone).Object();
    object->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    object->SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    object->EnterScene(parent);
    return clone;
}

/// Instantiates the template of that id. Throws when there is none.
Ref<SceneObject> Instantiate(std::string_view templateId, const Ref<SceneObject>& parent = {});

/// The same, returning the T on its root.
template<class T>
Ref<T> Instantiate(std::string_view templateId, const Ref<SceneObject>& parent = {})
{
    return Instantiate(templateId, parent)->GetComponent<T>();
}

/// A deep copy of a described record that derives from `base::Object`, of the record's own class.
template<class T>
Ptr<T> CloneRecord(const Ptr<T>& original)
{
    return detail::CloneRecord(original).template As<T>();
}

}  // namespace engine

using engine::Instantiate;
