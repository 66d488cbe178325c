/*
 * Translates the state of the touch screen or mouse into down, held and up events, at most one per
 * tick. Listeners join and leave all three events together, so a change to the set of events has
 * to be made in both the register and the unregister method.
 */
#include "battle/flow/battle_input.h"

#include "engine/input/input.h"

void BattleInput::RegisterInputListener(const Ref<IBattleScreenInputListener>& listener)
{
    OnScreenInput.Add(listener, &IBattleScreenInputListener::OnScreenInput);
    OnScreenInputUp.Add(listener, &IBattleScreenInputListener::OnScreenInputUp);
    OnScreenInputDown.Add(listener, &IBattleScreenInputListener::OnScreenInputDown);
}

void BattleInput::UnregisterInputListener(const Ref<IBattleScreenInputListener>& listener)
{
    OnScreenInput.Remove(listener, &IBattleScreenInputListener::OnScreenInput);
    OnScreenInputUp.Remove(listener, &IBattleScreenInputListener::OnScreenInputUp);
    OnScreenInputDown.Remove(listener, &IBattleScreenInputListener::OnScreenInputDown);
}

void BattleInput::Tick()
{
    // Touch and mouse events alike carry this position; the touch supplies just its phase.
    const InputData data{Vec3(Input::MousePosition(), 0)};

    // Touches come before the mouse, and the mouse branches are skipped while there is one. A
    // press reported as both is therefore told once in a tick.
    if (Input::TouchCount() > 0) {
        const engine::Touch touch = Input::Touches().front();
        if (touch.Phase == engine::TouchPhase::Began)
            OnScreenInputDown(data);
        else if (touch.IsOver())
            OnScreenInputUp(data);
        else
            OnScreenInput(data);
    } else if (Input::IsMouseHeld()) {
        (Input::WasMousePressed() ? OnScreenInputDown : OnScreenInput)(data);
    } else if (Input::WasMouseReleased()) {
        OnScreenInputUp(data);
    }
}
