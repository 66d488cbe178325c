/*
 * Fills a cell's label and click delegate together, and describes its click method under the name
 * `OnClickCell`.
 */
#include "ui/framework/widgets/scrolling/button_scroll_viewcell.h"

#include "base/type.h"
#include "engine/ui/text.h"

namespace UI {

void ButtonScrollViewcell::Describe(base::Type<ButtonScrollViewcell>& type)
{
    type.Base<ScrollViewCell>()
        .OptionalField("ButtonText", &ButtonScrollViewcell::_ButtonText)
        .Method("OnClickCell", &ButtonScrollViewcell::OnClickCell);
}

void ButtonScrollViewcell::Init(const std::string& buttonText, Delegate<> onClick)
{
    // Set even when the template has no label, so such a cell still answers clicks.
    _onClickCell = std::move(onClick);
    if (_ButtonText)
        _ButtonText->SetText(buttonText);
}

}  // namespace UI
