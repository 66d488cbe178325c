/*
 * Publishes the inverse of the canvas's world scale: 0.01 gives a RootScale of 100.
 */
#include "fx/util/shift_root.h"

#include "base/type.h"
#include "engine/ui/canvas.h"

REGISTER_TYPE(ShiftRoot);

void ShiftRoot::OnStarted()
{
    const float unit = Object()->WorldScale().x;
    if (GetComponent<engine::Canvas>() && unit != 0)
        RootScale = 1 / unit;
}
