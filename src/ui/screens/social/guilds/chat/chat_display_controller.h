#pragma once

#include "client/data/model/progress/guild.h"
#include "client/services/chat/chat_message.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/social/chat_row_length.h"

namespace UI {

class TextInputWidgetController;

/// The guild's chat: connects to it, lists its messages with the newest in view, and sends what the player types.
class ChatDisplayController : public Component, public IScrollViewDelegate {
public:
    static void Describe(base::Type<ChatDisplayController>& type);

    /// At each showing of the chat tab.
    void Init(const Ptr<Guild>& guild);
    void EditMessage();
    void OnEndEditMessage();
    void SendPCMessage();

    int CellCount() override { return _chatMessages.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;
    /// A row of words as tall as they need; the others keep the rows' size.
    std::optional<float> CellLength(int index, Vec2 size) override;

    Ref<ScrollView> MessagesList;
    Ref<TextInputWidgetController> MessageInput;
    Ref<TextInputWidgetController> PCMessageInput;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnConnect();
    void OnMessage();
    void Refresh();
    void Send(const Ref<TextInputWidgetController>& input);

    Ptr<Guild> _guild;
    List<Ptr<ChatMessage>> _chatMessages;
    /// The rows' lengths by the width of the list and the message, for they are measured on a row of their own.
    ChatRowLengths _rowLengths;
    bool _serverDone = true;
    /// A tap on the send button also ends the edit, which must not send the text twice.
    bool _sending = false;
};

}  // namespace UI

using UI::ChatDisplayController;
