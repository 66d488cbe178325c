#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace UI {

/// Hears a `CanvasInputController`.
class ICanvasDragInputListener {
public:
    virtual ~ICanvasDragInputListener() = default;
    /// In pixels, from where the pointer is to where it was.
    virtual void OnDrag(Vec3 value) = 0;
};

/// Reports, frame by frame and with no threshold, how a pointer that came down on its object moves.
class CanvasInputController : public Component, public engine::IPressHandler {
public:
    Ref<ICanvasDragInputListener> DragDelegate() const { return _dragDelegate; }
    void SetDragDelegate(const Ref<ICanvasDragInputListener>& listener) { _dragDelegate = listener; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { _held = false; }

private:
    void Tick() override;
    /// A hidden object is not told of the release.
    void OnDisabled() override { _held = false; }

    Ref<ICanvasDragInputListener> _dragDelegate;
    Vec2 _lastPosition;
    bool _held = false;
};

}  // namespace UI

using UI::CanvasInputController;
using UI::ICanvasDragInputListener;
