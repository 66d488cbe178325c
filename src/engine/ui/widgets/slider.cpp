/*
 * Turns a pointer position into a value and the value into anchors; a press or drag ends in
 * `SetValue`, which redraws before it tells the listeners.
 */
#include "engine/ui/widgets/slider.h"

#include "base/type.h"
#include "engine/ui/canvas.h"

namespace engine {

void Slider::Describe(base::Type<Slider>& type)
{
    type.Base<Control>()
        .Field("value", &Slider::_value)
        .Field("Handle", &Slider::Handle)
        .OptionalField("Fill", &Slider::Fill)
        .Field("onValueChanged", &Slider::ValueChanged);
}

void Slider::SetValue(float value)
{
    // Clamped before the comparison, so dragging on past an end, say to 1.3 when the value is
    // already 1, raises no event.
    value = Clamp01(value);
    if (std::exchange(_value, value) == value)
        return;
    ShowValue();
    ValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& pointer)
{
    if (!IsInteractable())
        return;
    const Ref<engine::RectTransform> track = engine::RectTransform::Of(Handle->Object()->Parent());
    // When the position has no point on the track, the value stays. On a track from -50 to 150, x
    // = 0 gives 0.25.
    if (const std::optional<Vec2> point = ScreenToLocal(track, pointer.Position))
        SetValue(base::InverseLerp(track->Area().Min().x, track->Area().Max().x, point->x));
}

void Slider::ShowValue()
{
    // Both anchors get the same x, so the handle moves without stretching.
    Handle->SetAnchors({_value, Handle->AnchorMin().y}, {_value, Handle->AnchorMax().y});
    if (!Fill)
        return;
    const Ref<engine::RectTransform> fill = engine::RectTransform::Of(Fill);
    fill->SetAnchorMax({_value, fill->AnchorMax().y});
}

}  // namespace engine
