/*
 * Keeps the quads of a drawable component between calls, and has the subclass's `Build` make them
 * anew when the area, the rounded scale or the atlas generation changes, or when the subclass
 * reports them out of date.
 */
#include "engine/ui/graphic.h"

#include "base/type.h"

namespace engine {

REGISTER_TYPE(HitArea);

void Graphic::Describe(base::Type<Graphic>& type)
{
    type.Base<Component>()
        .Property("Color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("Alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Field("Tint", &Graphic::Tint)
        .Field("Desaturation", &Graphic::Desaturation)
        .Field("Brightness", &Graphic::Brightness)
        .Field("Additive", &Graphic::Additive)
        .Field("TakesHits", &Graphic::TakesHits)
        .Field("HitMargin", &Graphic::HitMargin);
}

Rect Graphic::Area() const
{
    const engine::RectTransform* rect = engine::RectTransform::Find(*Object());
    return rect ? rect->Area() : Rect();
}

const std::vector<Quad>& Graphic::Quads(float pixelsPerUnit)
{
    // Rounding the scale keeps a graphic that pulses or zooms from being rebuilt on every frame.
    constexpr float StepsPerDoubling = 4;
    // Snaps to quarter powers of two: 1.05 becomes 1, and 1.1 becomes about 1.19.
    const float rounded = std::exp2(std::round(std::log2(pixelsPerUnit) * StepsPerDoubling) / StepsPerDoubling);
    const Circumstances now{Area(), rounded, Atlas::Generation()};
    // `InvalidateQuads` empties `_builtFor`, which then equals no circumstances and so forces a
    // rebuild.
    if (_builtFor != now || IsOutdated()) {
        _builtFor = now;
        _quads.clear();
        Build(_quads, rounded);
    }
    return _quads;
}

}  // namespace engine
