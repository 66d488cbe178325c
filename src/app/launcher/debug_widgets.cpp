/*
 * Gives the developer screens a button that shows whether it is chosen, an area measured in parts
 * of the screen, and a black background.
 */
#include "app/launcher/debug_widgets.h"

#include "engine/render/camera.h"
#include "platform/device/screen.h"

namespace DebugWidgets {

bool Choice(const std::string& text, bool chosen, DebugGui::Look look)
{
    // Replaces the colour in this call's own `look`, so the caller's stays as it was.
    if (chosen)
        look.Color = Color::Green;
    return DebugGui::Button(text, look);
}

// Takes fractions: on a screen of 1280 by 720, (0.5, 0, 0.5, 1) gives the right half, at x 640
// with a size of 640 by 720.
engine::Rect ScreenPart(float x, float y, float width, float height)
{
    const Vec2 screen = platform::Screen::Size();
    return {x * screen.x, y * screen.y, width * screen.x, height * screen.y};
}

void PaintBackgroundBlack()
{
    // Does nothing in a scene without a main camera.
    if (const Ref<engine::Camera> camera = engine::Camera::Main())
        camera->BackgroundColor = Color::Black;
}

}  // namespace DebugWidgets
