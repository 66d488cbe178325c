#pragma once

#include "client/services/chat/chat_message.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace UI {

/// The bubble of one guild message: who sent it, when, in what rank, and what it says. What players typed is shown
/// as they typed it, never read as markup.
class ChatCellBaseController : public Component {
public:
    static void Describe(base::Type<ChatCellBaseController>& type);

    virtual void Init(const Ptr<ChatMessage>& message);

    Ref<engine::Text> Name;
    Ref<engine::Text> Message;
    Ref<engine::Text> Time;
    Ref<engine::Text> Status;

protected:
    /// Shows a name that a player chose.
    void ShowName(const std::string& name);
    bool IsOwnMessage() const { return _message && _message->IsFromPlayer(); }

    Ptr<ChatMessage> _message;
};

/// A text of the player's own.
class ChatCellUserController : public ChatCellBaseController {
public:
    static void Describe(base::Type<ChatCellUserController>& type);
};

/// A text of another member's.
class ChatCellMemberController : public ChatCellBaseController {
public:
    static void Describe(base::Type<ChatCellMemberController>& type);
};

}  // namespace UI

using UI::ChatCellBaseController;
