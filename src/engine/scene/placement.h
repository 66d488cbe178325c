#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The component that decides where its object lies, as a rect transform does; `SceneObject::GetPlacement` finds it
/// without a search. Unlike hooks, these calls also reach inactive objects and templates.
class Placement : public Component {
protected:
    /// The component was added to its object.
    virtual void OnAttached() {}
    /// Other code set the object's position.
    virtual void OnMoved() {}
    /// The object got another parent. With `keptWorldPose` its local pose was already changed to suit.
    virtual void OnReparented(bool /*keptWorldPose*/) {}

    /// Moves the object without being told so.
    void Place(Vec3 localPosition);

private:
    friend class SceneObject;

    void OnAttachedToObject() final;
};

}  // namespace engine
