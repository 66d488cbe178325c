#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Camera;

/// An object under a point of the screen. Of several, the one with the greatest `CameraDepth` is in front; then the
/// greatest `SortOrder`, the least `Distance` and the greatest `Depth` decide.
struct PointerHit {
    Ref<SceneObject> Object = {};
    /// The camera that shows it, if one does.
    Ref<engine::Camera> Camera = {};
    float CameraDepth = 0;
    int SortOrder = 0;
    /// Its place in the order in which its canvas draws.
    int Depth = 0;
    /// From the camera to its canvas.
    float Distance = 0;
    Vec3 WorldPosition = {};
};

/// What is known of one finger, from its press to its release. Positions are screen pixels from the bottom left.
struct PointerEvent {
    std::string ToString() const;

    int PointerId = 0;
    Vec2 Position;
    /// The movement since the last frame.
    Vec2 Delta;
    Vec2 PressPosition;
    PointerHit PressHit;
    PointerHit CurrentHit;

    /// The object that the pointer is over, followed by its ancestors: all that were told of its entering.
    List<Ref<SceneObject>> Entered;
    /// The handler that took the press, and the object that was really hit.
    Ref<SceneObject> Pressed;
    Ref<SceneObject> RawPressed;
    Ref<SceneObject> LastPressed;
    /// The handler that a drag would go to, or is going to.
    Ref<SceneObject> Dragged;

    bool Dragging = false;
    bool EligibleForClick = false;
    bool UseDragThreshold = true;
    /// Counts quick presses on the same object; the first press of an object has 0.
    int ClickCount = 0;
    float ClickTime = 0;
};

}  // namespace engine

using engine::PointerEvent;
