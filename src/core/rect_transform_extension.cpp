/*
 * Turns an element's world corners into screen points with y flipped, then spans a rectangle
 * between two opposite corners.
 */
#include "core/rect_transform_extension.h"

#include "platform/device/screen.h"

namespace RectTransformExtension {

engine::Rect GetScreenRect(const Ref<RectTransform>& rectTransform, const Ref<engine::Canvas>& canvas)
{
    const auto fromTop = [&](Vec3 corner) {
        const Vec2 point = canvas->WorldToScreen(corner);
        // On a screen 1080 high, a point 1000 above the bottom lands at 80.
        return Vec2(point.x, static_cast<float>(platform::Screen::Height()) - point.y);
    };
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rectTransform->WorldCorners();
    return engine::Rect::FromCorners(fromTop(topLeft), fromTop(bottomRight));
}

}  // namespace RectTransformExtension
