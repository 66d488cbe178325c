#pragma once

#include "client/requests/response_wrapper.h"
#include "client/services/chat/chat_message.h"

namespace QEL::Client::Service {

/// The requests of the guild's chat. The screens use it through `ChatManager`.
class ChatService : public base::Object {
public:
    void Connect(Completion<Ptr<ConnectResponse>> done);
    void Disconnect(Completion<Ptr<BaseResponseWrapper>> done);
    void SendMessage(const std::string& message, Completion<Ptr<ChatMessage>> done);
};

}  // namespace QEL::Client::Service
