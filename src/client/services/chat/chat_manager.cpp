#include "client/services/chat/chat_manager.h"

#include "base/not_built.h"

void ChatManager::Connect(std::function<void()>)
{
    NOT_BUILT();
}

void ChatManager::ResetChatConnection()
{
    NOT_BUILT();
}
