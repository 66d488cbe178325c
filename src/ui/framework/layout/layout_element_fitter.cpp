/*
 * Turns the fitter's ratio and the object's current size into a preferred size, anew each tick.
 */
#include "ui/framework/layout/layout_element_fitter.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/aspect_fitter.h"

namespace QEL::Stavik::UI {

REGISTER_TYPE(LayoutElementFitter);

void LayoutElementFitter::Tick()
{
    const Ref<engine::AspectFitter> fitter = GetComponent<engine::AspectFitter>();
    if (!fitter)
        return;
    // At a ratio of 1.5, a height of 100 asks for a width of 150, and a width of 300 for a height
    // of 200. Other modes leave the preferred sizes alone.
    if (fitter->Mode() == engine::AspectMode::HeightControlsWidth)
        SetPreferredWidth(RectTransform()->Height() * fitter->Ratio());
    else if (fitter->Mode() == engine::AspectMode::WidthControlsHeight)
        SetPreferredHeight(RectTransform()->Width() / fitter->Ratio());
}

Routine LayoutElementFitter::WaitForLayout()
{
    ShowChildren(false);
    co_await NextFrame();
    ShowChildren(true);
}

void LayoutElementFitter::ShowChildren(bool show)
{
    for (const Ref<SceneObject>& child : Object()->Children())
        child->SetActive(show);
}

}  // namespace QEL::Stavik::UI
