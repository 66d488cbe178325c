#pragma once

#include "client/services/chat/i_fizz_channel.h"

namespace QEL::Client {

/// A room of the hosted chat, and its recent messages.
class FizzChannel : public base::Object, public IFizzChannel {
public:
    static constexpr int MostMessages = 300;

    /// Makes the room's channel, and joins it at once.
    static Ptr<FizzChannel> Join(const Ptr<ChatRoomsData>& room);
    explicit FizzChannel(const Ptr<ChatRoomsData>& room);

    /// That of a private room ends in the player's id.
    const std::string& Id() const override { return id; }
    Ptr<ChatRoomsData> Data() const override { return data; }
    const List<Message>& ChannelMessages() const override { return messages; }

    void AddMessage(const Message& message, bool notify);
    void AddMessages(const List<Message>& added);
    void Reset() { messages.Clear(); }

    void SubscribeAndFetchHistory();
    void UnSubscribe() const;

private:
    void FetchHistory();

    Ptr<ChatRoomsData> data;
    /// Kept here, because all guild rooms share one row whose id changes with the guild.
    std::string id;
    List<Message> messages;
};

/// Orders rooms as the screens list them.
struct FizzChannelComparer {
    bool operator()(const Ptr<FizzChannel>& a, const Ptr<FizzChannel>& b) const
    {
        return a->Data()->SortOrder < b->Data()->SortOrder;
    }
};

/// Orders the ids of messages, the oldest first.
using FizzChannelMessageComparer = std::less<int64_t>;

}  // namespace QEL::Client

using QEL::Client::FizzChannel;
