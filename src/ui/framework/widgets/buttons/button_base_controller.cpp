/*
 * Turns a button's state into animator switches, its interactable flag and its look, and answers
 * presses with a switch, an effect and a telemetry report. The pointer handlers all ask
 * `TakesClicks` first, so a button that is not interactable shows and reports nothing.
 */
#include "ui/framework/widgets/buttons/button_base_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "client/telemetry_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/widgets/control_look.h"
#include "ui/framework/effects/fx_ui_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

REGISTER_TYPE(ButtonBaseController);

void ButtonBaseController::OnCreated()
{
    if (!Button())
        base::LogError("Base button does not have a button component.");
    if (!GetComponent<engine::Animator>())
        base::LogError("Base button does not have an animator component.");
    _fxController = GetComponent<FXUIController>();
}

void ButtonBaseController::SetState(ButtonState state)
{
    // The state is stored even when nothing else is done. `NONE` changes no look, but makes the
    // next real state differ from the stored one, so that it is applied in full; `OnDisabled`
    // stores it, so the same state takes effect again after the object was disabled.
    if (std::exchange(_buttonState, state) == state || state == ButtonState::NONE)
        return;
    Button()->SetInteractable(state != ButtonState::DISABLED && state != ButtonState::OFF);
    // Of the next two switches `OFF` clears the first and `DISABLED` the second, so the animator
    // can tell them apart.
    SetSwitch(CM::BOOL_ICON_ON, state != ButtonState::OFF);
    SetSwitch(CM::BOOL_ACTIVE, state != ButtonState::DISABLED);
    // A disabled button looks it even where its screen lets it take the tap, to say why it cannot be used.
    if (const Ref<engine::ControlLook> look = GetComponent<engine::ControlLook>())
        look->LooksOff = state == ButtonState::DISABLED || state == ButtonState::OFF;
    SetSwitch(CM::BOOL_SELECTED, state == ButtonState::SELECTED);
    SetSwitch(CM::BOOL_GLOW, state == ButtonState::GLOW);
}

void ButtonBaseController::OnPointerDown(const engine::PointerEvent&)
{
    if (!TakesClicks())
        return;
    SetSwitch(CM::BOOL_PRESS, true);
    if (_fxController)
        _fxController->OnFXEvent(FXEventType::BUTTON_DOWN);
}

void ButtonBaseController::OnPointerUp(const engine::PointerEvent&)
{
    if (!TakesClicks())
        return;
    SetSwitch(CM::BOOL_PRESS, false);
    if (TelemetryManager::Instance())
        TelemetryManager::ButtonPressed(Object());
    if (_fxController)
        _fxController->OnFXEvent(FXEventType::BUTTON_UP);
}

// A finger that slides off ends the pressed look without a telemetry report.
void ButtonBaseController::OnPointerExit(const engine::PointerEvent&)
{
    if (TakesClicks())
        SetSwitch(CM::BOOL_PRESS, false);
}

bool ButtonBaseController::TakesClicks() const
{
    const Ref<engine::Button> button = Button();
    return button && button->IsInteractable();
}

void ButtonBaseController::SetSwitch(std::string_view name, bool on)
{
    if (const Ref<engine::Animator> animator = GetComponent<engine::Animator>())
        animator->SetBool(name, on);
}

}  // namespace UI
