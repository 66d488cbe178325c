#pragma once

#include "engine/scene/decoration.h"
#include "engine/ui/layout/layout_element.h"

namespace QEL::Stavik::UI {

/// Asks its layout group for the room that the aspect fitter beside it really takes.
/// It hides its children for the first frame, while the layout settles, and then shows them all.
class LayoutElementFitter : public engine::LayoutElement, public engine::IDecoration {
private:
    void OnStarted() override { StartRoutine(WaitForLayout()); }
    void Tick() override;

    Routine WaitForLayout();
    void ShowChildren(bool show);
};

}  // namespace QEL::Stavik::UI
