#pragma once

#include "base/ordered_map.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace engine {

/// Turns touches into pointer events. Each frame every enabled module is updated, the first one that is supported and
/// asks for it becomes the active one, and that one processes the input. While none is enabled, a plain one does.
class PointerInputModule : public Component {
public:
    /// How many pixels a finger must move before its press becomes a drag.
    static float DragThreshold();

    virtual std::string ToString() const;
    /// The plain module follows every finger.
    virtual void Process();
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void DeactivateModule() {}
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }

protected:
    static constexpr int MouseId = -1;

    void OnEnabled() override;
    void OnDisabled() override;

    /// The record of the finger or of the mouse, made when there is none, with this frame's position and hit.
    /// A finger was pressed when its phase is `Began`, and released when it `IsOver`.
    Ptr<PointerEvent> TouchPointer(const Touch& touch);
    Ptr<PointerEvent> MousePointer();
    const OrderedMap<int, Ptr<PointerEvent>>& Pointers() const { return _pointers; }
    void RemovePointer(const PointerEvent& pointer);
    /// Lets go of all that is pressed or dragged without a click, forgets every record and selects nothing.
    void ClearSelection();

    /// Sends enter, down and potential-drag events, and counts the clicks.
    static void ProcessPress(PointerEvent& pointer);
    /// Sends up, then click or drop, then end-drag and exit events.
    static void ProcessRelease(PointerEvent& pointer);
    /// Sends exit and enter events as the pointer moves from object to object.
    static void ProcessMove(PointerEvent& pointer);
    /// Begins the drag once the pointer has passed the threshold, then sends drag events.
    static void ProcessDrag(PointerEvent& pointer);

private:
    Ptr<PointerEvent> UpdatedPointer(int id, Vec2 position);

    OrderedMap<int, Ptr<PointerEvent>> _pointers;
};

}  // namespace engine
