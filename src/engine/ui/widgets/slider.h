#pragma once

#include "base/event.h"
#include "engine/ui/widgets/control.h"

namespace engine {

/// A value from 0 to 1, set by pressing or dragging along the track: the parent of the handle.
class Slider : public Control, public IDragHandler {
public:
    static void Describe(base::Type<Slider>& type);

    float Value() const { return _value; }
    /// The listeners hear of any change, whoever made it.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnPotentialDrag(PointerEvent& pointer) override { pointer.UseDragThreshold = false; }
    void OnDrag(const PointerEvent& pointer) override;

    /// The handle's anchors and the fill's right anchor follow the value.
    Ref<engine::RectTransform> Handle;
    Ref<SceneObject> Fill;
    Event<float> ValueChanged;

private:
    void OnEnabled() override { ShowValue(); }
    void ShowValue();

    float _value = 0;
};

}  // namespace engine
