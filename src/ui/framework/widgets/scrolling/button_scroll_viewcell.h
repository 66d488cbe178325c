/*
 * Keeps the delegate given to `Init` and runs it on each call of `OnClickCell`.
 */
#pragma once

#include "base/delegate.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Text;
}

namespace UI {

/// A cell that is one labelled button.
class ButtonScrollViewcell : public ScrollViewCell {
public:
    static void Describe(base::Type<ButtonScrollViewcell>& type);

    void Init(const std::string& buttonText, Delegate<> onClick);
    void OnClickCell() { _onClickCell(); }

private:
    Ref<engine::Text> _ButtonText;
    // Replaced by each `Init`, so a reused cell drops its former action.
    Delegate<> _onClickCell;
};

}  // namespace UI

using UI::ButtonScrollViewcell;
