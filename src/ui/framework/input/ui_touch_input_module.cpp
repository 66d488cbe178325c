/*
 * Feeds one pointer, a finger or the mouse, through press, release, move and drag. UpdateModule
 * records the mouse's position, ShouldActivateModule compares it with the one before, and Process
 * does the work of the frame. Whether the device supports touch decides, at each call, which of
 * the two sources is read.
 */
#include "ui/framework/input/ui_touch_input_module.h"

#include "base/type.h"
#include "engine/input/input.h"

namespace QEL::Stavik::UI {

void UITouchInputModule::Describe(base::Type<UITouchInputModule>& type)
{
    type.Base<Component>().Field("AllowActivationOnStandalone", &UITouchInputModule::m_AllowActivationOnStandalone);
}

bool UITouchInputModule::UseFakeInput()
{
    return !Input::IsTouchSupported();
}

bool UITouchInputModule::IsModuleSupported() const
{
    return m_AllowActivationOnStandalone || Input::IsTouchSupported();
}

void UITouchInputModule::UpdateModule()
{
    // Shifts the positions by one call: with 10 stored and the mouse now at 14, last becomes 10
    // and current 14. If it then rests, both are 14 and no movement is seen.
    m_LastMousePosition = std::exchange(m_MousePosition, Input::MousePosition());
}

bool UITouchInputModule::ShouldActivateModule() const
{
    if (!PointerInputModule::ShouldActivateModule())
        return false;
    if (UseFakeInput())
        return m_MousePosition != m_LastMousePosition || Input::WasMousePressed();
    return Input::Touches().Any([](const engine::Touch& touch) { return !touch.IsOver(); });
}

void UITouchInputModule::DeactivateModule()
{
    PointerInputModule::DeactivateModule();
    ClearSelection();
}

void UITouchInputModule::Process()
{
    if (UseFakeInput())
        FakeTouches();
    else
        ProcessTouchEvents();
}

void UITouchInputModule::ProcessTouchEvents()
{
    for (const engine::Touch& touch : Input::Touches()) {
        // Other fingers are dropped here, so they neither press nor drag.
        if (touch.FingerId != 0)
            continue;
        const Ptr<PointerEvent> pointer = TouchPointer(touch);
        ProcessTouchPress(*pointer, touch.Phase == engine::TouchPhase::Began, touch.IsOver());
        // The release above still needs the pointer, so it is removed only afterwards, and a
        // finished touch no longer moves or drags.
        if (touch.IsOver()) {
            RemovePointer(*pointer);
        } else {
            ProcessMove(*pointer);
            ProcessDrag(*pointer);
        }
    }
}

void UITouchInputModule::FakeTouches()
{
    const Ptr<PointerEvent> pointer = MousePointer();
    ProcessTouchPress(*pointer, Input::WasMousePressed(), Input::WasMouseReleased());
    // A mouse that merely hovers sends no moves.
    if (Input::IsMouseHeld()) {
        ProcessMove(*pointer);
        ProcessDrag(*pointer);
    }
}

void UITouchInputModule::ProcessTouchPress(PointerEvent& pointer, bool pressed, bool released)
{
    // Press comes before release, so a tap that begins and ends within one frame gets both in
    // order.
    if (pressed)
        ProcessPress(pointer);
    if (released)
        ProcessRelease(pointer);
}

std::string UITouchInputModule::ToString() const
{
    return (UseFakeInput() ? "Input: Faked\n" : "Input: Touch\n") + PointerInputModule::ToString();
}

}  // namespace QEL::Stavik::UI
