#pragma once

#include "client/services/chat/chat_message.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace UI {

/// One row of the guild's chat, which makes a fresh bubble of its message's kind each time it is bound.
class ChatMessageCellController : public ScrollViewCell {
public:
    static void Describe(base::Type<ChatMessageCellController>& type);

    void Init(const Ptr<ChatMessage>& message);

private:
    Ref<SceneObject> _bubble;
};

}  // namespace UI

using UI::ChatMessageCellController;
