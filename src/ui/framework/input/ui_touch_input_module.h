/*
 * Declares an input module that chooses between real touches and the mouse, with one press routine
 * for both.
 */
#pragma once

#include "engine/input/pointer_input_module.h"

namespace QEL::Stavik::UI {

/// Lets only the first finger work the interface; on a device without touch, the mouse.
class UITouchInputModule : public engine::PointerInputModule {
public:
    static void Describe(base::Type<UITouchInputModule>& type);
    // True where the device has no touch support; the mouse then stands in for the finger.
    static bool UseFakeInput();

    std::string ToString() const override;
    void Process() override;
    bool ShouldActivateModule() const override;
    void DeactivateModule() override;
    void UpdateModule() override;
    bool IsModuleSupported() const override;

    bool allowActivationOnStandalone() const { return m_AllowActivationOnStandalone; }
    void SetAllowActivationOnStandalone(bool allow) { m_AllowActivationOnStandalone = allow; }

private:
    void ProcessTouchEvents();
    void FakeTouches();
    static void ProcessTouchPress(PointerEvent& pointer, bool pressed, bool released);

    // The positions at the last two calls of UpdateModule, whose difference counts as movement.
    Vec2 m_LastMousePosition;
    Vec2 m_MousePosition;
    // When set, the module counts as supported even without touch.
    bool m_AllowActivationOnStandalone = false;
};

}  // namespace QEL::Stavik::UI
