/*
 * Calls the given handler on each listener that is set, over a copy, so that handlers may add or
 * remove listeners.
 */
#include "ui/framework/input/input_layer_controller.h"

#include "base/type.h"

namespace QEL::Stavik::UI {

REGISTER_TYPE(InputLayerController);

void InputLayerController::Iterate(
    void (IInputLayerListener::*handler)(const PointerEvent&), const PointerEvent& pointer)
{
    for (const Ref<IInputLayerListener>& listener : List(_inputListeners)) {
        if (listener)
            ((*listener).*handler)(pointer);
    }
}

}  // namespace QEL::Stavik::UI
