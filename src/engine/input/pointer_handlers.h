#pragma once

#include "engine/input/pointer_event.h"

// A component implements these to hear the pointer. An event goes to the object that was hit or, when that has no
// enabled handler of the kind, to its nearest ancestor that has; every such handler on that object is called.

namespace engine {

/// Hears a finger come down and, wherever it then is, go up. A drag of another object ends the press early.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// Hears a press that also ends on the object, unless a press handler further down took it.
class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Hears a finger come onto and leave the object or anything below it. Ancestors hear it too.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Hears a finger that came down on the object move.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// At the press, when a drag may follow. This is the moment to clear `UseDragThreshold`.
    virtual void OnPotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    /// At every release, also when the finger never moved and no drag began.
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Hears a finger that held something draggable, the event's `Dragged`, go up over the object.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent&) = 0;
};

/// Hears the wheel turn while the mouse is over the object.
class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(float steps) = 0;
};

/// Hears that the object, which was the selected one, no longer is: a press went elsewhere.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
