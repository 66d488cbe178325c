#pragma once

#include "base/event.h"
#include "engine/ui/widgets/control.h"

namespace engine {

/// Tells its listeners of a click on its object or anything below it.
class Button : public Control, public IClickHandler {
public:
    static void Describe(base::Type<Button>& type);

    void OnPointerClick(const PointerEvent& pointer) override;

    /// A template binds it as `onClick`; `Clear` leaves those listeners in place.
    Event<> Clicked;
};

}  // namespace engine
