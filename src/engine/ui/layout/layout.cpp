/*
 * Keeps a queue of rectangles and turns layout changes into sizes and places. A change enters
 * through MarkLayoutDirty or QueueLayout, and UpdateLayout empties the queue from the outermost
 * rectangle inwards. A rectangle first takes the size that its content or aspect asks for, then
 * its enabled group arranges the children, which may queue deeper ones. Fitting and line layouts
 * both ask LayoutDemand::Of what a rectangle wants.
 */
#include "engine/ui/layout/layout.h"

#include "engine/scene/frame.h"
#include "engine/ui/layout/aspect_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

#include <map>

namespace engine {

/// The rectangles that wait for their layout, outermost first.
class LayoutQueue {
public:
    static void Add(RectTransform& rect);
    static void Run();
    static void Clear() { Waiting().clear(); }

private:
    static std::multimap<int, Ref<RectTransform>>& Waiting();
};

namespace {

const FrameStep LayoutStep{Phase::Layout, "layout", UpdateLayout};
const ShutdownStep ForgetLayouts{LayoutQueue::Clear};

int DepthOf(const SceneObject& object)
{
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

/// The rectangle of the group that places this one.
RectTransform* ArrangerOf(const RectTransform& rect)
{
    const SceneObject* parent = rect.Object()->Parent().Get();
    return parent && FindEnabled<LayoutGroup>(*parent) ? RectTransform::Find(*parent) : nullptr;
}

void FitToContent(RectTransform& rect)
{
    const SceneObject& object = *rect.Object();
    const glm::bvec2 fits = rect.Anchoring().fitsContent;
    const AspectFitter* aspect = FindEnabled<AspectFitter>(object);
    if ((!aspect && !glm::any(fits)) || (ArrangerOf(rect) && !LayoutElement::IsIgnored(object)))
        return;

    // Starts from the anchored size, so that an earlier fit does not feed into the new one. Width
    // comes first, measured against the height only when that does not fit its content too; the
    // height is then measured at the final width.
    Vec2 size = rect.AnchoredSize();
    if (fits.x)
        size.x = LayoutDemand::Of(rect, Horizontal, fits.y ? AnyLength : size.y).preferred;
    if (fits.y)
        size.y = LayoutDemand::Of(rect, Vertical, size.x).preferred;
    rect.Fit(aspect ? aspect->Fitted(size) : size);
}

}  // namespace

std::multimap<int, Ref<RectTransform>>& LayoutQueue::Waiting()
{
    static std::multimap<int, Ref<RectTransform>> waiting;
    return waiting;
}

// An inactive rectangle is turned away here; RectTransform::OnEnabled marks it again.
void LayoutQueue::Add(RectTransform& rect)
{
    if (rect._awaitsLayout || !rect.IsActiveAndEnabled())
        return;
    rect._awaitsLayout = true;
    Waiting().emplace(DepthOf(*rect.Object()), &rect);
}

void LayoutQueue::Run()
{
    // A layout only resizes what lies deeper, so this ends.
    while (!Waiting().empty()) {
        const Ref<RectTransform> rect = Waiting().extract(Waiting().begin()).mapped();
        if (!rect)
            continue;
        // The flag is still set while fitting, so the QueueLayout that Fit leads to does not queue
        // this rectangle a second time.
        FitToContent(*rect);
        rect->_awaitsLayout = false;
        if (LayoutGroup* group = FindEnabled<LayoutGroup>(*rect->Object()))
            group->ArrangeChildren();
    }
}

LayoutDemand LayoutDemand::Of(const RectTransform& rect, Dimension dimension, float across)
{
    const SceneObject& object = *rect.Object();
    const Anchoring& anchoring = rect.Anchoring();
    // Anchors at 0 and 0.5 stretch with a share of 0.5. Without stretching or fitting, the length
    // is fixed and also the least, so a crowded line does not squeeze it.
    const bool stretches = anchoring.anchorMin[dimension] != anchoring.anchorMax[dimension];

    LayoutDemand demand;
    if (stretches || anchoring.fitsContent[dimension]) {
        const ILayoutContent* content = FindEnabled<ILayoutContent>(object);
        demand.preferred = content ? content->ContentLength(dimension, across) : 0;
        demand.flexible = stretches ? anchoring.anchorMax[dimension] - anchoring.anchorMin[dimension] : 0;
    } else {
        demand.preferred = demand.least = anchoring.sizeDelta[dimension];
    }

    const AspectFitter* aspect = FindEnabled<AspectFitter>(object);
    // The aspect replaces the demand outright, with no share of spare room; the element comes
    // later so that its overrides win.
    if (const std::optional<float> length = aspect ? aspect->ControlledLength(dimension, across) : std::nullopt)
        demand = {*length, *length};
    if (const LayoutElement* element = FindEnabled<LayoutElement>(object))
        element->Override(demand, dimension);
    return demand;
}

void MarkLayoutDirty(RectTransform& rect)
{
    if (!rect.Object())
        return;
    // The climb ends at the first parent without an enabled group, and goes on past rectangles
    // that already wait.
    for (RectTransform* affected = &rect; affected; affected = ArrangerOf(*affected))
        LayoutQueue::Add(*affected);
}

void QueueLayout(RectTransform& rect)
{
    LayoutQueue::Add(rect);
}

void UpdateLayout()
{
    LayoutQueue::Run();
}

}  // namespace engine
