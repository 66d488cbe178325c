/*
 * Edits a demand that LayoutDemand::Of has already worked out from anchoring, content and aspect,
 * and tells groups which objects to leave out.
 */
#include "engine/ui/layout/layout_element.h"

#include "base/type.h"

namespace engine {

void LayoutElement::Describe(base::Type<LayoutElement>& type)
{
    type.Base<Component>()
        .Property("MinWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
        .Property("MinHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
        .Property("PreferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("PreferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("FlexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("FlexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("Ignore", &LayoutElement::Ignore, &LayoutElement::SetIgnore);
}

bool LayoutElement::IsIgnored(const SceneObject& object)
{
    const LayoutElement* element = FindEnabled<LayoutElement>(object);
    return element && element->_ignore;
}

void LayoutElement::Override(LayoutDemand& demand, Dimension dimension) const
{
    // Replaces the whole demand, so the old least length and share drop to 0 unless set below. A
    // fixed length of 50 with a preferred 80 becomes 80, and may now shrink.
    if (_preferred[dimension] >= 0)
        demand = {.preferred = _preferred[dimension]};
    if (_least[dimension] >= 0)
        demand.least = _least[dimension];
    if (_flexible[dimension] >= 0)
        demand.flexible = _flexible[dimension];
    // Line layouts interpolate from least to preferred, so preferred must not be the smaller: 80
    // with a least of 120 becomes 120.
    demand.preferred = std::max(demand.preferred, demand.least);
}

}  // namespace engine
