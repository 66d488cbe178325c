#pragma once

#include "engine/scene/decoration.h"
#include "engine/ui/layout/layout_element.h"

namespace QEL::Stavik::UI {

/// Asks its row for the width that the first text below it needs on one line, at the size that it is drawn in where it
/// is seen, with the margins that the text keeps from its edges now: a button whose word must not wrap. `MinWidth`
/// keeps the width that it was drawn for, which a row that lacks the room shrinks it to.
class WidthFromWords : public engine::LayoutElement, public engine::IDecoration {
private:
    /// The text's own changes reach no further than its parent, which no group places.
    void Tick() override;
};

}  // namespace QEL::Stavik::UI
