#pragma once

#include "base/event.h"
#include "engine/ui/widgets/control.h"

namespace engine {

/// A switch that a click turns on and off. Below a `ToggleGroup` it is one of a set of choices.
class Toggle : public Control, public IClickHandler {
public:
    static void Describe(base::Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// The listeners hear of any change, whoever made it.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& pointer) override;

    /// Active while the toggle is on.
    Ref<SceneObject> Mark;
    Event<bool> ValueChanged;

private:
    void OnEnabled() override { ShowMark(); }
    void ShowMark();

    bool _isOn = false;
};

}  // namespace engine
