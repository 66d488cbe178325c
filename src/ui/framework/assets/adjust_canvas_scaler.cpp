/*
 * On creation and at each tick, sets the scaler's Match from the shape of the canvas; without a
 * scaler or a canvas it changes nothing.
 */
#include "ui/framework/assets/adjust_canvas_scaler.h"

#include "base/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace QEL::Stavik::UI {

REGISTER_TYPE(AdjustCanvasScaler);

void AdjustCanvasScaler::UpdateCanvasScaler()
{
    constexpr float MatchWidth = 0;
    constexpr float MatchHeight = 1;

    const Ref<engine::CanvasScaler> scaler = GetComponent<engine::CanvasScaler>();
    if (scaler && GetComponent<engine::Canvas>())
        scaler->Match = GetScreenRatio() == ScreenRatio::RATIO_4_3 ? MatchWidth : MatchHeight;
}

// Needs a canvas on the object. 1024 by 768 pixels gives about 1.333, where integer division would
// give 1.
ScreenRatio AdjustCanvasScaler::GetScreenRatio() const
{
    const auto pixels = GetComponent<engine::Canvas>()->PixelRect();
    return ClassifyScreen(static_cast<double>(pixels.width) / pixels.height);
}

}  // namespace QEL::Stavik::UI
