#pragma once

#include "base/event.h"
#include "client/services/chat/fizz_channel.h"
#include "engine/scene/singleton.h"

namespace QEL::Client {

/// The rooms of the hosted chat service: the public ones, the player's private ones, and that of the player's guild.
class FizzManager : public Singleton<FizzManager> {
public:
    using Message = platform::HostedChat::Message;

    static constexpr char ID_FIZZ_NOTIFICATION[] = "fizz_notification";
    /// Values of a row's `IsPrivate`.
    static constexpr int PrivateRoom = 1;
    static constexpr int GuildRoom = 2;

    static platform::HostedChat::Language Locale();
    static bool IsChatEnabled();
    static bool IsChatTranslationEnabled();
    static bool IsGuildChatEnabled();

    void Open(const std::string& userId);
    /// Null before `Open`.
    std::shared_ptr<platform::HostedChat::Client> FizzClient() const { return client; }

    /// In the order in which they are listed, and without the guild's.
    const List<Ptr<FizzChannel>>& Channels() const { return channels; }
    Ptr<FizzChannel> GuildChannel() const { return guildChannel; }
    /// The room whose latest messages the hub shows. Empty when there is none.
    const std::string& PreviewChannelId() const { return previewChannelId; }

    Ptr<FizzChannel> GetChannelById(const std::string& id) const;
    bool IsPrivateChannel(const std::string& channelId) const;
    bool IsAutoReplayEnabled(const std::string& channelId) const;
    /// The words that go in front of a text sent to that room.
    std::string GetChannelMessagePrefixs(const std::string& channelId) const;

    /// Refreshes the player's statistics, and then the guild's room and the preview room.
    void CheckForGuild();

    Event<const std::string&> ChannelUpdated;
    Event<const Message&> MessageReceived;
    Event<const std::string&> PreviewChannelUpdated;
    Event<> GuildChannelUpdated;

protected:
    void Tick() override;
    void OnApplicationQuit() override;
    void OnDestroyed() override { client.reset(); }

private:
    void OnOpened(bool withChat);
    void Listener_OnConnected(bool syncRequired);
    void Listener_OnMessagePublished(const Message& message);
    void DoAutoReply(const Message& message) const;

    void PopulateChannels();
    Routine KeepCheckingForGuild();
    void CheckForGuildChannel();
    void LeaveGuildChannel();
    void CheckForPreviewChannel();

    std::shared_ptr<platform::HostedChat::Client> client;
    List<Ptr<FizzChannel>> channels;
    Ptr<FizzChannel> guildChannel;
    std::string previewChannelId;
    OrderedMap<std::string, Ptr<FizzChannel>> channelLookup;
};

}  // namespace QEL::Client

using QEL::Client::FizzManager;
