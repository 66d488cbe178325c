/*
 * Keeps one chat room's messages sorted by id, without duplicates and limited in number. Joining
 * subscribes first and asks for the history once that succeeds; the history then replaces what the
 * list held. Later messages come in through `AddMessage`, and changes are announced by channel id
 * through `FizzManager`.
 */
#include "client/services/chat/fizz_channel.h"

#include "base/keep.h"
#include "base/log.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "client/services/chat/fizz_manager.h"

#include <algorithm>

namespace QEL::Client {
namespace {

using platform::HostedChat::Failure;

// `action` ends in its preposition, as the id follows it: "Failed to subscribe to" and then the
// room.
void LogFailure(std::string_view action, const std::string& channelId, const Failure& failure)
{
    base::LogWarning("Failed to {} {}: {} ({})", action, channelId, failure->Reason, failure->Code);
}

}  // namespace

Ptr<FizzChannel> FizzChannel::Join(const Ptr<ChatRoomsData>& room)
{
    const auto channel = New<FizzChannel>(room);
    channel->SubscribeAndFetchHistory();
    return channel;
}

// A private room "help" of player "42" becomes "help_42"; other rooms, the guild's included, keep
// the row's id.
FizzChannel::FizzChannel(const Ptr<ChatRoomsData>& room)
    : data(room)
    , id(room->IsPrivate == FizzManager::PrivateRoom ? room->Id + "_" + ClientManager::Instance()->User()->Id
                                                     : room->Id)
{
}

void FizzChannel::AddMessage(const Message& message, bool notify)
{
    // Tested before the removal below, so that a repeated message doesn't push out an old one.
    if (std::ranges::binary_search(messages, message.Id, FizzChannelMessageComparer(), &Message::Id))
        return;
    if (messages.Count() >= MostMessages)
        messages.RemoveAt(0);
    // The place is searched after the removal, which shifts the positions. With ids 10, 20 and 40,
    // a message 30 goes in front of 40.
    messages.insert(
        std::ranges::lower_bound(messages, message.Id, FizzChannelMessageComparer(), &Message::Id), message);
    if (notify)
        FizzManager::Instance()->ChannelUpdated(id);
}

void FizzChannel::AddMessages(const List<Message>& added)
{
    for (const Message& message : added)
        AddMessage(message, false);
    // One announcement for the whole batch, even when it is empty or brought nothing new.
    FizzManager::Instance()->ChannelUpdated(id);
}

void FizzChannel::SubscribeAndFetchHistory()
{
    if (const auto client = FizzManager::Instance()->FizzClient()) {
        client->Subscribe(id, WhileAlive(this, [this](const Failure& failure) {
            failure ? LogFailure("subscribe to", id, failure) : FetchHistory();
        }));
    }
}

void FizzChannel::FetchHistory()
{
    FizzManager::Instance()->FizzClient()->QueryLatest(
        id, data->FetchHistoryCount, WhileAlive(this, [this](const Failure& failure, const List<Message>& latest) {
            if (failure)
                return LogFailure("fetch the history of", id, failure);
            // Comes after the failure check, so a failed fetch leaves the present messages in
            // place.
            Reset();
            AddMessages(latest);
        }));
}

void FizzChannel::UnSubscribe() const
{
    if (const auto client = FizzManager::Instance()->FizzClient()) {
        // Captures a copy of the id instead of `this`, so the answer can be logged after the
        // channel is gone.
        client->Unsubscribe(id, [id = id](const Failure& failure) {
            failure ? LogFailure("unsubscribe from", id, failure) : base::LogInfo("Unsubscribed from {}", id);
        });
    }
}

}  // namespace QEL::Client
