#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/scene_object.h"

#include <optional>
#include <unordered_set>

namespace drive {

/// What a player sees of the active objects in this frame, and can reach of them.
class PlayerView {
public:
    /// An object of a canvas is visible when a graphic on or below it is drawn on the screen, and not faded out,
    /// masked or scaled away; being covered does not count. One without graphics is visible while it is active.
    bool Sees(const Ref<SceneObject>& object);
    /// The text that the object itself shows, without tags.
    std::string TextOf(const Ref<SceneObject>& object);

    /// Whether a tap can reach the object's own handlers, and they are not switched off. A thing in the scene takes a
    /// tap when it has a collider on the screen that no canvas covers.
    bool TakesTap(const Ref<SceneObject>& object);
    /// Also true for a part of a button, such as its label, and for an object with a button in its middle.
    bool LeadsToTap(const Ref<SceneObject>& object);
    /// Where a player would put a finger for it: in its middle or, when that is covered, on an edge that is not.
    static std::optional<Vec2> AimPoint(const Ref<SceneObject>& object);
    /// The pixels that the object and all below it draw, from the screen's bottom left: on a canvas its graphics, in
    /// the scene its meshes as the camera sees them. Empty when it draws nothing on the screen.
    static engine::Rect DrawnPixels(const Ref<SceneObject>& object);

private:
    void Look();

    bool _hasLooked = false;
    std::unordered_set<Ref<SceneObject>> _drawn;
    /// The drawn objects and their ancestors.
    std::unordered_set<Ref<SceneObject>> _seen;
};

}  // namespace drive
