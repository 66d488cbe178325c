/*
 * Shrinks the object's own area by the padding to get what shows; Radius plays no part here.
 */
#include "engine/ui/mask.h"

#include "base/type.h"

namespace engine {

void Mask::Describe(base::Type<Mask>& type)
{
    type.Base<Component>().Field("Padding", &Mask::Padding).Field("Radius", &Mask::Radius);
}

std::optional<Rect> Mask::PerformClipping() const
{
    return Padding.Shrink(RectTransform()->Area());
}

}  // namespace engine
