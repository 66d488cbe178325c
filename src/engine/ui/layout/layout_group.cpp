/*
 * Does what the groups share: gathers the children that count, takes the padding off the room, and
 * leaves the rest to Measure and Arrange.
 */
#include "engine/ui/layout/layout_group.h"

#include "base/type.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

void LayoutGroup::Describe(base::Type<LayoutGroup>& type)
{
    type.Base<Component>()
        .Property("Padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
        .Property("Spacing", &LayoutGroup::Spacing, &LayoutGroup::SetSpacing)
        .Property("Align", &LayoutGroup::Align, &LayoutGroup::SetAlign);
}

float LayoutGroup::ContentLength(Dimension dimension, float across) const
{
    const Items items = ActiveItems();
    const Vec2 padding = _padding.Total();
    // Padding comes off the other dimension and is added to this one: with 20 in both, an across
    // of 200 is measured at 180. AnyLength is infinite and stays so. Without items Measure is
    // skipped, as Gaps(0) would wrap around.
    return padding[dimension] + (items.empty() ? 0 : Measure(items, dimension, across - padding[Across(dimension)]));
}

void LayoutGroup::ArrangeChildren()
{
    if (const Items items = ActiveItems(); !items.empty())
        Arrange(items, _padding.Shrink(RectTransform()->Area()));
}

// Keeps the order of the child list, which becomes the order along a line.
LayoutGroup::Items LayoutGroup::ActiveItems() const
{
    Items items;
    for (const Ptr<SceneObject>& child : Object()->ChildList()) {
        engine::RectTransform* rect = engine::RectTransform::Find(*child);
        // A child that is about to be destroyed makes way at once, so a refilled list does not jump for a frame.
        if (rect && child->IsActiveSelf() && !child->IsDoomed() && !LayoutElement::IsIgnored(*child))
            items.push_back(rect);
    }
    return items;
}

}  // namespace engine
