/*
 * Draws the build label on the debug GUI in every tick while the flag is on, and registers that
 * flag and its toggle.
 */
#include "app/tools/build_display.h"

#include "base/type.h"
#include "core/build_info.h"
#include "engine/ui/debug_gui.h"
#include "platform/device/screen.h"

void BuildDisplay::Describe(base::Type<BuildDisplay>& type)
{
    type.Base<Component>().Field("showDisplay", &BuildDisplay::showDisplay).Method("Toggle", &BuildDisplay::Toggle);
}

void BuildDisplay::Tick()
{
    if (!showDisplay)
        return;

    const Vec2 screen = platform::Screen::Size();
    // Two percent of the screen height, so a height of 1000 gives 20.
    const auto fontSize = static_cast<float>(platform::Screen::Height() * 2 / 100);
    const engine::Rect area{10, screen.y - 20, screen.x / 2, fontSize};
    DebugGui::Label(fmt::format("Build #{0}", BuildInfo::Info),
        {.Area = area, .Color = Color::White, .FontSize = fontSize, .Align = engine::Alignment::Left});
}
