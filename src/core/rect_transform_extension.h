#pragma once

#include "engine/ui/canvas.h"

namespace RectTransformExtension {

/// The element's pixels, measured from the top left corner of the screen; the engine measures from the bottom left.
engine::Rect GetScreenRect(const Ref<RectTransform>& rectTransform, const Ref<engine::Canvas>& canvas);

}  // namespace RectTransformExtension
