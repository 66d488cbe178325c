/*
 * Keeps a running average of the frame time and, while switched on, draws it with the matching
 * frame rate.
 */
#include "app/tools/fps_display.h"

#include "base/format.h"
#include "base/type.h"
#include "engine/scene/time.h"
#include "engine/ui/debug_gui.h"
#include "platform/device/screen.h"

void FPSDisplay::Describe(base::Type<FPSDisplay>& type)
{
    type.Base<Component>().Field("showDisplay", &FPSDisplay::showDisplay).Method("Toggle", &FPSDisplay::Toggle);
}

void FPSDisplay::Tick()
{
    constexpr float Smoothing = 0.1f;
    constexpr float RightMargin = 10;

    // Moves a tenth of the way to the latest frame time: 0.020 followed by 0.030 gives 0.021. It
    // runs while hidden too, so the figure is current once shown.
    deltaTime += (engine::Time::Delta() - deltaTime) * Smoothing;
    // The average starts at 0, which must not reach the division below.
    if (!showDisplay || deltaTime <= 0)
        return;

    std::string text = base::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime);
    if (SceneObject::Find("VTAR"))
        text += " !VTAR!";
    const auto fontSize = static_cast<float>(platform::Screen::Height() * 2 / 100);
    const engine::Rect area{0, 0, static_cast<float>(platform::Screen::Width()) - RightMargin, 2 * fontSize};
    DebugGui::Label(
        text, {.Area = area, .Color = Color::White, .FontSize = fontSize, .Align = engine::Alignment::TopRight});
}
