#pragma once

#include "platform/services/hosted_chat.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace UI {

/// One line of a chat room: it holds the speech bubble that suits the message.
class FizzChatMessageCellController : public ScrollViewCell {
public:
    /// The template of the bubble, by who wrote the message.
    static std::string BubblePath(const platform::HostedChat::Message& message);

    void Init(const platform::HostedChat::Message& message);

    Ref<SceneObject> Bubble() const { return _bubble; }

private:
    Ref<SceneObject> _bubble;
};

}  // namespace UI

using UI::FizzChatMessageCellController;
