/*
 * Shows one room's messages in a scrolling list and sends what the player types to that room. Init
 * picks the room, and from then on FizzChannelUpdated copies its messages from the manager and
 * redraws the list, both on Init and when the manager reports a change. The list asks back through
 * the delegate methods for count, length and content of its rows, all taken from that copy.
 * Sending does not touch the copy: a sent line appears through the same update path as everybody
 * else's.
 */
#include "ui/screens/social/chat/fizz_chat_display_controller.h"

#include "ui/screens/social/chat_row_length.h"

#include "base/log.h"
#include "base/text.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/constant_data.h"
#include "client/services/chat/fizz_manager.h"
#include "ui/framework/loading/throbber_constants.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/chat/fizz_chat_message_cell_controller.h"

namespace UI {

namespace HostedChat = platform::HostedChat;

void FizzChatDisplayController::Describe(base::Type<FizzChatDisplayController>& type)
{
    type.Base<Component>()
        .Field("MessagesList", &FizzChatDisplayController::MessagesList)
        .Field("MessageInput", &FizzChatDisplayController::MessageInput)
        .OptionalField("PCMessageInput", &FizzChatDisplayController::PCMessageInput)
        .Method("EditMessage", &FizzChatDisplayController::EditMessage)
        .Method("SendPCMessage", &FizzChatDisplayController::SendPCMessage);
}

void FizzChatDisplayController::OnCreated()
{
    // The list gets its delegate here, before Init supplies messages; until then the row count is
    // 0.
    MessagesList->SetDelegate(this);
    MessageInput->RegisterOnEndEdit({this, &FizzChatDisplayController::OnEndEditMessage});
    MessageInput->SetMaxText(Tables()->Constants->GetIntConstant("max_chat_message_length"));
    // The two fields have separate limits, each from its own constant.
    if (PCMessageInput)
        PCMessageInput->SetMaxText(Tables()->Constants->GetIntConstant("fb_max_chat_message_length"));
}

// Subscribes or unsubscribes as the component is enabled, disabled, paused or resumed. Each add
// needs its matching remove, and a missing manager makes both do nothing.
void FizzChatDisplayController::Listen(bool on)
{
    const Ref<FizzManager> fizz = FizzManager::Instance();
    if (!fizz)
        return;
    if (on)
        fizz->ChannelUpdated.Add(this, &FizzChatDisplayController::FizzChannelUpdated);
    else
        fizz->ChannelUpdated.Remove(this, &FizzChatDisplayController::FizzChannelUpdated);
}

void FizzChatDisplayController::Init(const std::string& channel)
{
    // The id must be stored before the call below, which ignores updates for a room other than the
    // stored one.
    _channel = channel;
    FizzChannelUpdated(channel);
}

void FizzChatDisplayController::FizzChannelUpdated(const std::string& channelId)
{
    if (channelId != _channel)
        return;
    const auto channel = FizzManager::Instance()->GetChannelById(_channel);
    // A room the manager does not know empties the list, so the previous room's messages do not
    // stay on screen.
    _chatMessages = channel ? channel->ChannelMessages() : List<Message>();
    RefreshMessages();
}

void FizzChatDisplayController::RefreshMessages()
{
    // The list is marked stale before it scrolls, so that the index below refers to the new rows.
    // With 20 messages it scrolls to index 19; an empty list would ask for -1, hence the check.
    MessagesList->SetDirty();
    if (!_chatMessages.IsEmpty())
        MessagesList->ScrollToIndex(_chatMessages.Count() - 1, true);
}

void FizzChatDisplayController::OnConnect()
{
    WindowsManager::HideThrobber(ThrobberConstants::DEFAULT_THROBBER_KEY, false);
    _serverDone = true;
    // The room is read again because its messages may have changed before the connection was up.
    FizzChannelUpdated(_channel);
}

void FizzChatDisplayController::EditMessage()
{
    MessageInput->FocusOnInputField();
}

void FizzChatDisplayController::OnEndEditMessage()
{
    // Ending the edit is what sends the line; there is no separate send step for this field. The
    // text must be read before the field is emptied.
    SendChannelMessage(MessageInput->GetCurrentText());
    MessageInput->SetCurrentText("");
}

void FizzChatDisplayController::SendPCMessage()
{
    if (!PCMessageInput)
        return;
    SendChannelMessage(PCMessageInput->GetCurrentText());
    PCMessageInput->ClearText();
}

void FizzChatDisplayController::SendChannelMessage(const std::string& message)
{
    // Trimming comes first and the prefix words last, so a line of spaces is dropped and never
    // goes out as bare prefixes. With prefixes "a b", the input " hi " becomes "a b hi".
    std::string text = base::Trim(message);
    const Ref<FizzManager> fizz = FizzManager::Instance();
    const auto client = fizz->FizzClient();
    if (text.empty() || !client)
        return;
    // A private room whose row lists no prefix words puts nothing before the text, not even a space.
    if (const std::string prefixes = fizz->IsPrivateChannel(_channel) ? fizz->GetChannelMessagePrefixs(_channel) : "";
        !prefixes.empty())
        text = prefixes + " " + text;

    HostedChat::TextMap data;
    const auto stat = ClientManager::Instance()->UserStat();
    const auto guildRoom = fizz->GuildChannel();
    // Only lines to the guild's room carry the writer's status, which FizzChatCellBaseController
    // reads back under the same key to show the rank.
    if (!stat->GuildId.empty() && guildRoom && guildRoom->Id() == _channel)
        data.Set("guildUserStatus", EnumName(stat->GuildUserStatus()));

    const auto room = fizz->GetChannelById(_channel);
    const std::string nick = ClientManager::Instance()->User()->Nickname;
    // The filter follows the room's own setting, and stays off when the room is not found.
    const HostedChat::Draft draft{.Nick = nick,
        .Body = text,
        .Data = data,
        .Translate = FizzManager::IsChatTranslationEnabled(),
        .Filter = room && room->Data()->IsProfanityEnable == 1,
        .Persist = true};
    // It shows in the list when the service hands it back to the room.
    const std::weak_ptr<HostedChat::Client> sender = client;
    // The answer may come after this component is gone, so the lambda holds copies and not this.
    // The weak pointer keeps a pending answer from prolonging the client's life.
    client->Publish(_channel, draft, [sender, channel = _channel, text, nick](const HostedChat::Failure& failure) {
        if (failure)
            return base::LogError("The chat line was not sent: {}", failure->Reason);
        base::LogInfo("A chat line was sent to {}", channel);
        // The line is reported as sent only after the service accepted it, and only if the client
        // still exists.
        if (const auto alive = sender.lock())
            alive->Ingestion.TextMessageSent(channel, text, nick);
    });
}

std::string FizzChatDisplayController::GetCellPath(int)
{
    return ConstantsManager::CM::FIZZ_CHAT_MESSAGE_CELL_TEMPLATE;
}

std::optional<float> FizzChatDisplayController::CellLength(int index, Vec2 size)
{
    const Message& message = _chatMessages[index];
    // The body is part of the key, so a message whose text changes under the same id is measured
    // again. The measured row uses the same template and the same Init as SetCell; if they
    // differed, the length would not match the row shown.
    return _rowLengths.Of(fmt::format("{}|{}", message.Id, message.Body), GetCellPath(index), size, Object(),
        [&](const Ref<SceneObject>& row) {
            if (const auto line = row->GetComponent<FizzChatMessageCellController>())
                line->Init(message);
        });
}

void FizzChatDisplayController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // A cell of another type is left as it is.
    if (const auto line = cell.As<FizzChatMessageCellController>())
        line->Init(_chatMessages[index]);
}

}  // namespace UI
