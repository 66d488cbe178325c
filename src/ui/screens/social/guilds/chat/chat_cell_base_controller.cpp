/*
 * Registers the chat bubble types and fills the parts they share from a message. Init keeps the
 * message for subclasses and then sets each text that the template has.
 */
#include "ui/screens/social/guilds/chat/chat_cell_base_controller.h"

#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "engine/ui/text.h"

namespace UI {

REGISTER_TYPE(ChatCellBaseController);
REGISTER_TYPE(ChatCellUserController);
REGISTER_TYPE(ChatCellMemberController);

void ChatCellBaseController::Describe(base::Type<ChatCellBaseController>& type)
{
    type.Base<Component>()
        .OptionalField("Name", &ChatCellBaseController::Name)
        .OptionalField("Message", &ChatCellBaseController::Message)
        .OptionalField("Time", &ChatCellBaseController::Time)
        .OptionalField("Status", &ChatCellBaseController::Status);
}

void ChatCellUserController::Describe(base::Type<ChatCellUserController>& type)
{
    // The subclass adds no fields; naming its base brings in the four optional texts.
    type.Base<ChatCellBaseController>();
}

void ChatCellMemberController::Describe(base::Type<ChatCellMemberController>& type)
{
    type.Base<ChatCellBaseController>();
}

void ChatCellBaseController::Init(const Ptr<ChatMessage>& message)
{
    _message = message;
    // A message without a sender leaves the name as the template has it. The player's own nickname
    // is replaced by a localized "you".
    if (!message->From.empty())
        ShowName(
            message->From == ClientManager::Instance()->User()->Nickname ? Localize("ID_GLOBAL_YOU") : message->From);
    if (Message) {
        // Literal mode is set before the text, so that typed markup is not parsed even once.
        Message->SetLiteral(true);
        Message->SetText(message->Message);
    }
    if (Time)
        Time->SetText(message->GetTimestampText());
    if (Status)
        Status->SetText(GuildsHelper::GetLocalizedGuildUserStatus(message->GuildStatus()));
}

void ChatCellBaseController::ShowName(const std::string& name)
{
    if (!Name)
        return;
    Name->SetLiteral(true);
    Name->SetText(name);
}

}  // namespace UI
