#pragma once

#include "client/data/tables/social/chat_rooms_data.h"
#include "platform/services/hosted_chat.h"

namespace QEL::Client {

/// A room of the hosted chat, as the screens read it.
class IFizzChannel {
public:
    using Message = platform::HostedChat::Message;

    virtual ~IFizzChannel() = default;

    virtual const std::string& Id() const = 0;
    virtual Ptr<ChatRoomsData> Data() const = 0;
    /// The oldest first.
    virtual const List<Message>& ChannelMessages() const = 0;
};

}  // namespace QEL::Client

using QEL::Client::IFizzChannel;
