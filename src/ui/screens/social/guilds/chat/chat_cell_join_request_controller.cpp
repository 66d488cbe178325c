/*
 * Shows a request to join the guild, with an accept button that appears only to the leader and
 * only while the request is unanswered. Accepting sends the approval; on success the answer is
 * copied into the message and the cell is bound to it again, and on an error an alert is shown
 * instead.
 */
#include "ui/screens/social/guilds/chat/chat_cell_join_request_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/services/guild_service.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/windows/alert.h"

namespace UI {

REGISTER_TYPE(ChatCellJoinRequestController);

void ChatCellJoinRequestController::Describe(base::Type<ChatCellJoinRequestController>& type)
{
    type.Base<ChatCellBaseController>()
        .OptionalField("RejectButton", &ChatCellJoinRequestController::RejectButton)
        .Field("AcceptButton", &ChatCellJoinRequestController::AcceptButton)
        .Method("OnClickAccept", &ChatCellJoinRequestController::OnClickAccept)
        .Method("OnClickReject", &ChatCellJoinRequestController::OnClickReject);
}

bool ChatCellJoinRequestController::PlayerLeads()
{
    return ClientManager::Instance()->UserStat()->GuildUserStatus() == GuildUserStatus::LEADER;
}

void ChatCellJoinRequestController::Init(const Ptr<ChatMessage>& message)
{
    ChatCellBaseController::Init(message);
    // A StatusCounter of 0 counts as unanswered, so any other value in the copied answer keeps the
    // button hidden, even for the leader.
    AcceptButton->SetActive(message->StatusCounter == 0 && PlayerLeads());
}

void ChatCellJoinRequestController::OnClickAccept()
{
    // The rank is checked again because it may have changed since Init drew the button.
    if (!_message || !PlayerLeads())
        return;
    // Hidden before the request goes out, so that a second tap cannot send another approval.
    AcceptButton->SetActive(false);
    ShowBusy();
    ClientManager::Instance()->GuildService()->ApproveUser(
        _message->Timestamp, Keep(this, [this](Ptr<ResponseError> error, Ptr<ChatMessage> answer) {
            HideBusy();
            if (error) {
                Alert::Show({
                    .Title = Localize("ID_20_GUILDS_ALREADY_IN_GUILD_HEADER"),
                    .Message = Localize("ID_ERROR_USER_ALREADY_IN_GUILD"),
                    .UILayer = UILayer::POPUP,
                });
                return;
            }
            const Ptr<ChatMessage> message = _message;
            if (answer && message)
                message->CopyMessage(answer);
            // The message is updated either way, but Init touches the widgets and so needs the
            // cell to be alive still.
            if (IsAlive() && message)
                Init(message);
        }));
}

}  // namespace UI
