#pragma once

#include "base/list.h"
#include "client/data/model/heroes/i_card.h"
#include "client/data/model/progress/guild.h"

namespace QEL::Client::Service {

enum class GuildMessageTypes {
    TEXT = 1,
    ASK_DONATION,
    ASK_TO_JOIN,
    JOINED_GUILD,
    LEFT_GUILD,
    USER_KICKED,
    FRIENDLY_BATTLE
};

/// The details of a guild message. Each kind uses a few of them.
struct ChatMessagePayload {
    static void Describe(base::Type<ChatMessagePayload>& type);

    void CopyPayload(const ChatMessagePayload& payload) { *this = payload; }
    /// The player's own companion or card with the requested id, if there is one.
    Ptr<ICard> GetDonationItemCard() const;

    int UserDonations = 0;
    int UserLevel = 0;
    int UserTrophies = 0;
    int DonationMax = 0;
    std::string ItemId;
    int TotalItemCount = 0;
    std::string TargetId;  ///< The nickname of who was kicked, or of who took up the challenge.
};

/// One entry of a guild's chat: a text, a request, a notice or a challenge.
struct ChatMessage {
    /// The `StatusCounter` of a challenge or of a request to join, which is 0 while it is open.
    static constexpr int Accepted = 1;
    static constexpr int Withdrawn = -1;

    static void Describe(base::Type<ChatMessage>& type);

    GuildMessageTypes MessageType() const { return static_cast<GuildMessageTypes>(_messageType); }
    GuildUserStatus GuildStatus() const { return static_cast<GuildUserStatus>(_guildStatus); }
    bool IsFromPlayer() const;

    std::string GetTimestampText() const;
    /// The template of its cell. Empty for an unknown kind.
    std::string GetCellPrefab() const;
    /// Changes this message and its payload in place, for the cells that show them.
    void CopyMessage(const Ptr<ChatMessage>& message);

    std::string From;
    std::string Message;
    int64_t Timestamp = 0;  ///< Milliseconds since 1970, and also the message's id.
    std::string Room;
    int _messageType = 0;
    int _guildStatus = 0;
    int StatusCounter = 0;  ///< For a request for cards, how many were given.
    Ptr<ChatMessagePayload> Payload;
};

struct ChatMessageResponseWrapper {
    static void Describe(base::Type<ChatMessageResponseWrapper>& type);

    Ptr<ChatMessage> Message;
};

/// The recent history of the guild's room.
struct ConnectResponse {
    static void Describe(base::Type<ConnectResponse>& type);

    std::string Token;
    List<Ptr<ChatMessage>> LastMessages;
};

}  // namespace QEL::Client::Service

using QEL::Client::Service::ChatMessage;
using QEL::Client::Service::ChatMessagePayload;
using QEL::Client::Service::ConnectResponse;
using QEL::Client::Service::GuildMessageTypes;
