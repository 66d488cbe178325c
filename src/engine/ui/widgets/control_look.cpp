/*
 * Turns the state of the control on the same object into the scale and colours of Face. The
 * pointer handlers only set a flag, and LateTick eases the depth of the dip towards it.
 */
#include "engine/ui/widgets/control_look.h"

#include "base/type.h"

namespace engine {
namespace {

constexpr float DipSeconds = 0.07f;
constexpr float PressedBrightness = -0.14f;
constexpr float OffBrightness = -0.22f;

}  // namespace

void ControlLook::Describe(base::Type<ControlLook>& type)
{
    type.Base<Component>()
        .Field("Face", &ControlLook::Face)
        .Field("Dip", &ControlLook::Dip)
        .Field("LooksOff", &ControlLook::LooksOff);
}

void ControlLook::OnPointerDown(const PointerEvent&)
{
    // Decided once, at the press: a control that is off does not dip at all.
    _pressed = _control && _control->IsInteractable();
}

void ControlLook::OnEnabled()
{
    _control = GetComponent<Control>();
    _pressed = false;
}

void ControlLook::LateTick()
{
    const float target = _pressed ? 1 : 0;
    if (_depth != target) {
        // The depth runs from 0 to 1 in 0.07 seconds, so a frame of 0.035 seconds moves it by
        // half. Unscaled time keeps this independent of the game's speed.
        _depth = MoveTowards(_depth, target, Time::UnscaledDelta() / DipSeconds);
        Face->Object()->SetLocalScale(Vec3(1 - Dip * _depth));
    }
    // A group that only locks its controls for a moment, as a closing window does, leaves their colours.
    const bool isOff = LooksOff || (_control && !_control->IsInteractableSelf());
    Face->Desaturation = isOff ? 1 : 0;
    Face->Brightness = isOff ? OffBrightness : PressedBrightness * _depth;
}

}  // namespace engine
