/*
 * Compares the pointer's position with the last one each frame while it is held, and sends the
 * difference.
 */
#include "ui/framework/input/canvas_input_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/input/input.h"

namespace UI {

REGISTER_TYPE(CanvasInputController);

void CanvasInputController::OnPointerDown(const PointerEvent& pointer)
{
    _held = true;
    _lastPosition = pointer.Position;
}

void CanvasInputController::Tick()
{
    const Vec2 position = Input::MousePosition();
    if (!_held || position == _lastPosition)
        return;
    if (!_dragDelegate) {
        base::LogError("CanvasInputController.DragDelegate not set!");
        return;
    }
    // From x 100 to 130 this sends 100 - 130 = -30, and keeps 130 for the next frame.
    _dragDelegate->OnDrag(Vec3(std::exchange(_lastPosition, position) - position, 0));
}

}  // namespace UI
