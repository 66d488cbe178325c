/*
 * Connects to the guild's chat, feeds its messages to a scroll list and sends what the player
 * types. Init starts the connection behind a throbber; the connect callback and the two chat
 * events then take the message list from ChatManager anew and refresh the view. _serverDone keeps
 * the throbber from being hidden twice, and _sending holds back a second send until the first is
 * answered. The list's delegate methods index _chatMessages, so each change to it must be followed
 * by Refresh.
 */
#include "ui/screens/social/guilds/chat/chat_display_controller.h"

#include "ui/screens/social/chat_row_length.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/chat/chat_manager.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/guilds/chat/chat_message_cell_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;
namespace Events = GameEventsConstants;
using ThrobberConstants::DEFAULT_THROBBER_KEY;

REGISTER_TYPE(ChatDisplayController);

void ChatDisplayController::Describe(base::Type<ChatDisplayController>& type)
{
    type.Base<Component>()
        .Field("MessagesList", &ChatDisplayController::MessagesList)
        .Field("MessageInput", &ChatDisplayController::MessageInput)
        .Field("PCMessageInput", &ChatDisplayController::PCMessageInput)
        .Method("EditMessage", &ChatDisplayController::EditMessage)
        .Method("OnEndEditMessage", &ChatDisplayController::OnEndEditMessage)
        .Method("SendPCMessage", &ChatDisplayController::SendPCMessage);
}

void ChatDisplayController::OnCreated()
{
    MessagesList->SetDelegate(this);
    // This input sends when its edit ends, while the PC input sends through SendPCMessage. Each
    // takes its length limit from a constant of its own.
    MessageInput->RegisterOnEndEdit({this, &ChatDisplayController::OnEndEditMessage});
    const Ptr<ConstantWrapper> constants = Tables()->Constants;
    MessageInput->SetMaxText(constants->GetIntConstant(ConstantsManager::DataConstants::MAX_CHAT_MESSAGE_LENGTH));
    PCMessageInput->SetMaxText(constants->GetIntConstant(ConstantsManager::DataConstants::FB_MAX_CHAT_MESSAGE_LENGTH));
}

void ChatDisplayController::OnEnabled()
{
    const auto events = GameEventsManager::Instance();
    events->RegisterListener(Events::ON_CHAT_CONNECTED, this, &ChatDisplayController::OnConnect);
    events->RegisterListener(Events::GUILD_MESSAGE_RECEIVED, this, &ChatDisplayController::OnMessage);
}

void ChatDisplayController::OnDisabled()
{
    const auto events = GameEventsManager::Instance();
    events->UnregisterListener(Events::ON_CHAT_CONNECTED, this, &ChatDisplayController::OnConnect);
    events->UnregisterListener(Events::GUILD_MESSAGE_RECEIVED, this, &ChatDisplayController::OnMessage);
    // Leaving while the connection is still pending has to take the throbber down. If OnConnect
    // came first, the flag is already true and nothing is hidden again.
    if (!std::exchange(_serverDone, true))
        WindowsManager::HideThrobber(DEFAULT_THROBBER_KEY, false);
}

void ChatDisplayController::Init(const Ptr<Guild>& guild)
{
    _guild = guild;
    WindowsManager::ShowThrobber(DEFAULT_THROBBER_KEY, false);
    // Cleared before Connect is called, so that a callback that runs at once still finds a
    // throbber to hide.
    _serverDone = false;
    ChatManager::Instance()->Connect(Keep(this, [this] {
        // The answer may come after this component has been destroyed.
        if (IsAlive())
            OnConnect();
    }));
}

void ChatDisplayController::OnConnect()
{
    // One Init can lead here twice, by the Connect callback and by ON_CHAT_CONNECTED; only the
    // first call hides the throbber, but both reload the messages.
    if (!std::exchange(_serverDone, true))
        WindowsManager::HideThrobber(DEFAULT_THROBBER_KEY, false);
    _chatMessages = ChatManager::Instance()->Messages();
    Refresh();
}

void ChatDisplayController::OnMessage()
{
    _chatMessages = ChatManager::Instance()->Messages();
    Refresh();
}

void ChatDisplayController::Refresh()
{
    // The list is marked dirty before it scrolls, since the target index belongs to the new
    // messages. With 20 messages it scrolls to index 19; an empty list would give -1, hence the
    // check.
    MessagesList->SetDirty();
    if (!_chatMessages.IsEmpty())
        MessagesList->ScrollToIndex(_chatMessages.Count() - 1, true);
}

void ChatDisplayController::EditMessage()
{
    MessageInput->FocusOnInputField();
}

void ChatDisplayController::OnEndEditMessage()
{
    Send(MessageInput);
}

void ChatDisplayController::SendPCMessage()
{
    Send(PCMessageInput);
}

void ChatDisplayController::Send(const Ref<TextInputWidgetController>& input)
{
    const std::string text = input->GetCurrentText();
    if (text.empty() || _sending)
        return;
    _sending = true;
    // The input is captured by value, because the parameter is a reference that need not outlive
    // this call. On an error the text stays in the field, so the player can send it again.
    ChatManager::Instance()->SendChatMessage(text, BusyUntil(this, [this, input](Ptr<ResponseError> error) {
        _sending = false;
        if (!error && input)
            input->ClearText();
    }));
}

std::optional<float> ChatDisplayController::CellLength(int index, Vec2 size)
{
    const Ptr<ChatMessage>& message = _chatMessages[index];
    if (message->MessageType() != GuildMessageTypes::TEXT)
        return std::nullopt;
    // The key joins timestamp and text, so equal words sent at different times are measured apart,
    // and changed words are measured anew. The row is filled by the same Init as in SetCell, so
    // its measured length fits what is shown. The lambda captures by reference and must therefore
    // run before this method returns.
    return _rowLengths.Of(fmt::format("{}|{}", message->Timestamp, message->Message), GetCellPath(index), size,
        Object(), [&](const Ref<SceneObject>& row) {
            if (const auto cell = row->GetComponent<ChatMessageCellController>())
                cell->Init(message);
        });
}

std::string ChatDisplayController::GetCellPath(int)
{
    // All rows share one template; the differences between kinds of message lie in the bubble that
    // the row creates.
    return CM::CHAT_MESSAGE_CELL_TEMPLATE;
}

void ChatDisplayController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    cell->GetComponent<ChatMessageCellController>()->Init(_chatMessages[index]);
}

}  // namespace UI
