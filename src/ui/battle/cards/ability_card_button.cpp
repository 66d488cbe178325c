#include "ui/battle/cards/ability_card_button.h"

#include "base/type.h"

namespace UI {

void AbilityCardButton::Describe(base::Type<AbilityCardButton>& type)
{
    type.Base<AbilityCardView>();
}

void AbilityCardButton::OnPointerUp(const PointerEvent& pointer)
{
    // A list that starts to scroll ends the press with the finger still on the card, and that is no tap.
    if (pointer.Dragged && pointer.Dragged != Object() && pointer.Dragging)
        _pointerIn = false;
    OnButtonPointerUp();
}

void AbilityCardButton::OnButtonPointerDown()
{
    if (_allowInput)
        _buttonDown = _pointerIn = true;
}

void AbilityCardButton::OnButtonPointerUp()
{
    _buttonDown = false;
    if (_allowInput && _pointerIn)
        ShowCardPopup();
}

}  // namespace UI
