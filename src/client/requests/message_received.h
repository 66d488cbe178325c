#pragma once

#include "base/type.h"

namespace QEL::Client {

/// What the envelope of every push says beside its payload.
class BaseMessageReceived : public base::Object {
public:
    static void Describe(base::Type<BaseMessageReceived>& type)
    {
        type.Field("_msg_id_", &BaseMessageReceived::MessageId).Field("_must_ack_", &BaseMessageReceived::MustAck);
    }

    std::string MessageId;
    /// The server sends the push again until the client has acknowledged it.
    bool MustAck = false;
};

/// The envelope of a push.
template<class T>
class MessageReceived : public BaseMessageReceived {
public:
    static void Describe(base::Type<MessageReceived>& type)
    {
        type.template Base<BaseMessageReceived>().Field("payload", &MessageReceived::payload);
    }

    T payload{};
};

}  // namespace QEL::Client
