/*
 * Makes the text on its object take hits as soon as it is created, then opens the link under a
 * click, if there is one.
 */
#include "ui/framework/widgets/text/rich_text_link.h"

#include "base/type.h"
#include "engine/ui/text.h"
#include "platform/services/browser.h"

namespace UI {

REGISTER_TYPE(RichTextLink);

void RichTextLink::OnCreated()
{
    _text = GetComponent<engine::Text>();
    _text->TakesHits = true;
}

void RichTextLink::OnPointerClick(const PointerEvent& pointer)
{
    if (const std::optional<std::string> url = _text->LinkAt(pointer.Position))
        platform::OpenInBrowser(*url);
}

}  // namespace UI
