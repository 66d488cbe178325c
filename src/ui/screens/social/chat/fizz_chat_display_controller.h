#pragma once

#include "platform/services/hosted_chat.h"
#include "ui/framework/widgets/scrolling/scroll_view.h"
#include "ui/screens/social/chat_row_length.h"

namespace UI {

class TextInputWidgetController;

/// The messages of the room shown, newest at the bottom, and the field that sends to it.
class FizzChatDisplayController : public Component, public IScrollViewDelegate {
public:
    using Message = platform::HostedChat::Message;

    static void Describe(base::Type<FizzChatDisplayController>& type);

    void Init(const std::string& channel);
    /// Shows the room's messages anew when it is the room shown.
    void FizzChannelUpdated(const std::string& channelId);
    void RefreshMessages();
    void OnMessage() { FizzChannelUpdated(_channel); }
    void OnConnect();
    void EditMessage();
    void SendPCMessage();
    void SendChannelMessage(const std::string& message);

    const std::string& Channel() const { return _channel; }
    const List<Message>& Messages() const { return _chatMessages; }

    int CellCount() override { return _chatMessages.Count(); }
    std::string GetCellPath(int index) override;
    void SetCell(int index, const Ref<ScrollViewCell>& cell) override;
    /// Each row as tall as its bubble's words need.
    std::optional<float> CellLength(int index, Vec2 size) override;

    Ref<ScrollView> MessagesList;
    Ref<TextInputWidgetController> MessageInput;
    Ref<TextInputWidgetController> PCMessageInput;

private:
    void OnCreated() override;
    void OnEnabled() override { Listen(true); }
    void OnDisabled() override { Listen(false); }
    void OnApplicationPause(bool paused) override { Listen(!paused && IsActiveAndEnabled()); }

    void Listen(bool on);
    void OnEndEditMessage();

    std::string _channel;
    List<Message> _chatMessages;
    /// The rows' lengths by the width of the list and the message's id, for they are measured on a row of their own.
    ChatRowLengths _rowLengths;
    bool _serverDone = true;
};

}  // namespace UI

using UI::FizzChatDisplayController;
