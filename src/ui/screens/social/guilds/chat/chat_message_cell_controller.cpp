/*
 * Fills a scroll row with a bubble for the message bound to it: the message names the prefab, the
 * prefab is created under the row, and its controller receives the message. If there is no prefab
 * path or the creation fails, an error is logged and the row stays empty.
 */
#include "ui/screens/social/guilds/chat/chat_message_cell_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/social/guilds/chat/chat_cell_base_controller.h"

namespace UI {

REGISTER_TYPE(ChatMessageCellController);

void ChatMessageCellController::Describe(base::Type<ChatMessageCellController>& type)
{
    type.Base<ScrollViewCell>();
}

void ChatMessageCellController::Init(const Ptr<ChatMessage>& message)
{
    // The old bubble goes first, for a row can be bound again to another message. The exchange
    // also clears the field, so an early return below leaves no reference to a destroyed object.
    Destroy(std::exchange(_bubble, nullptr));
    const std::string path = message->GetCellPrefab();
    if (path.empty())
        return base::LogError("A guild message of the type {} has no bubble", message->_messageType);

    _bubble = UIManager::Create<SceneObject>(path, Object());
    if (!_bubble)
        return base::LogError("The bubble {} is missing", path);
    _bubble->GetComponent<ChatCellBaseController>()->Init(message);
}

}  // namespace UI
