/*
 * Reduces pointer events to a tap on a card. The event handlers forward to overridable OnButton
 * methods, which keep the two flags below; a release opens the popup only if input is allowed and
 * the finger is still inside.
 */
#pragma once

#include "engine/input/pointer_handlers.h"
#include "ui/battle/cards/ability_card_view.h"

namespace UI {

/// A card that opens its popup when it is tapped.
class AbilityCardButton : public AbilityCardView, public engine::IPressHandler, public engine::IHoverHandler {
public:
    static void Describe(base::Type<AbilityCardButton>& type);

    void OnPointerDown(const PointerEvent&) override { OnButtonPointerDown(); }
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent&) override { OnButtonPointerExit(); }
    void OnPointerEnter(const PointerEvent&) override { OnButtonPointerEnter(); }

protected:
    virtual void OnButtonPointerDown();
    virtual void OnButtonPointerUp();
    virtual void OnButtonPointerExit() { _pointerIn = false; }
    virtual void OnButtonPointerEnter() { _pointerIn = true; }

    bool _buttonDown = false;
    // A press sets it too, without waiting for an enter event.
    bool _pointerIn = false;
};

}  // namespace UI

using UI::AbilityCardButton;
