#pragma once

#include "base/enum.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/widgets/button.h"

namespace engine {
class Animator;
}

namespace UI {

class FXUIController;

enum class ButtonState { NONE, IDLE, DISABLED, OFF, GLOW, SELECTED };
DESCRIBE_ENUM(ButtonState, NONE, IDLE, DISABLED, OFF, GLOW, SELECTED);

/// Gives the button on its object its states, through the animator beside it, and reports its presses.
class ButtonBaseController : public Component, public engine::IPressHandler, public engine::IHoverHandler {
public:
    /// `DISABLED` and `OFF` take no clicks, and are grey even when the caller lets them take clicks again. A new button
    /// counts as `IDLE`, so that state leaves its template's look.
    void SetState(ButtonState state);
    ButtonState State() const { return _buttonState; }
    Ref<engine::Button> Button() const { return GetComponent<engine::Button>(); }

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;
    void OnPointerExit(const engine::PointerEvent& pointer) override;

protected:
    void OnCreated() override;
    void OnDisabled() override { _buttonState = ButtonState::NONE; }

private:
    bool TakesClicks() const;
    void SetSwitch(std::string_view name, bool on);

    Ref<FXUIController> _fxController;
    ButtonState _buttonState = ButtonState::IDLE;
};

}  // namespace UI

using UI::ButtonBaseController;
using UI::ButtonState;
