/*
 * Sends the guild chat's requests, each to its own path, and passes the typed answers to the
 * caller's callback.
 */
#include "client/services/chat/chat_service.h"

#include "client/services/service.h"

namespace QEL::Client::Service {

void ChatService::Connect(Completion<Ptr<ConnectResponse>> done)
{
    At("/chat/connect")->ForceSocket()->Background()->Post(done);
}

void ChatService::Disconnect(Completion<Ptr<BaseResponseWrapper>> done)
{
    At("/chat/disconnect")->Post(done);
}

void ChatService::SendMessage(const std::string& message, Completion<Ptr<ChatMessage>> done)
{
    // The answer wraps the message in an object, and `Select` hands on its `Message` member alone.
    At("/guild/message/send")
        ->Body({{"msg", message}})
        ->ForceSocket()
        ->Post(Select(&ChatMessageResponseWrapper::Message, done));
}

}  // namespace QEL::Client::Service
