/*
 * Passes a click on to the listeners.
 */
#include "engine/ui/widgets/button.h"

#include "base/type.h"
#include "engine/assets/short_key.h"

namespace engine {
namespace {

const ShortKey ClickKey{"onClick", "Button.onClick"};

}  // namespace

void Button::Describe(base::Type<Button>& type)
{
    type.Base<Control>().Field("onClick", &Button::Clicked);
}

void Button::OnPointerClick(const PointerEvent&)
{
    // Asked at the click, not at the press: a button switched off in between stays silent.
    if (IsInteractable())
        Clicked();
}

}  // namespace engine
