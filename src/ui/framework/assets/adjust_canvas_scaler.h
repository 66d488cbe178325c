#pragma once

#include "engine/scene/component.h"
#include "engine/scene/decoration.h"
#include "ui/framework/windows/screen_ratio.h"

namespace QEL::Stavik::UI {

/// Has the canvas on its object keep its width on a 4:3 screen, and its height on a wider one.
class AdjustCanvasScaler : public Component, public engine::IDecoration {
public:
    void UpdateCanvasScaler();
    ScreenRatio GetScreenRatio() const;

private:
    void OnCreated() override { UpdateCanvasScaler(); }
    /// A window on a desktop can change its shape.
    void Tick() override { UpdateCanvasScaler(); }
};

}  // namespace QEL::Stavik::UI
