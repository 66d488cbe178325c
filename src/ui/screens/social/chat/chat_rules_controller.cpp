#include "ui/screens/social/chat/chat_rules_controller.h"

#include "base/type.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_area.h"

namespace UI {

void ChatRulesController::Describe(base::Type<ChatRulesController>& type)
{
    type.Base<WindowController>()
        .Field("ScrollRect", &ChatRulesController::ScrollRect)
        .Field("NewText", &ChatRulesController::NewText);
}

void ChatRulesController::OnEnabled()
{
    WindowController::OnEnabled();
    NewText->GetComponent<engine::Text>()->SetLabel("ID_DESC_CHAT_RULES");
    StartRoutine(ScrollToTop());
}

Routine ChatRulesController::ScrollToTop()
{
    // The text has its length only once it has been laid out.
    co_await Seconds(0.25f);
    ScrollRect->SetVerticalPosition(1);
}

}  // namespace UI
