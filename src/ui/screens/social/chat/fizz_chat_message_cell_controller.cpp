/*
 * Gives a chat message the bubble that suits its writer. `Init` asks `BubblePath` for a template,
 * creates it under the cell's own object, then hands the message to the bubble's base controller
 * to fill in.
 */
#include "ui/screens/social/chat/fizz_chat_message_cell_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/social/chat/fizz_chat_cell_base_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

REGISTER_TYPE(FizzChatMessageCellController);

namespace {

/// The data type of the answers that the game itself writes in a private room, under the player's own id.
constexpr char AutoReplyType[] = "queenthessa";

}  // namespace

std::string FizzChatMessageCellController::BubblePath(const platform::HostedChat::Message& message)
{
    // Must come before the comparison of ids: an automatic answer carries the player's own id, and
    // would otherwise get the player's bubble.
    if (message.Data.Get("type") == AutoReplyType)
        return CM::FIZZ_CHAT_MEMBER_MESSAGE_TEMPLATE;
    return message.From == ClientManager::Instance()->User()->Id ? CM::FIZZ_CHAT_USER_MESSAGE_TEMPLATE
                                                                 : CM::FIZZ_CHAT_MEMBER_MESSAGE_TEMPLATE;
}

void FizzChatMessageCellController::Init(const platform::HostedChat::Message& message)
{
    // The cell may be filled again for another message, so the earlier bubble goes first;
    // otherwise two would overlap.
    Destroy(_bubble);
    const std::string path = BubblePath(message);
    _bubble = UIManager::Create(path, Object());
    if (!_bubble)
        return base::LogError("The chat bubble {} could not be loaded", path);
    if (const auto content = _bubble->GetComponent<FizzChatCellBaseController>())
        content->Init(message);
}

}  // namespace UI
