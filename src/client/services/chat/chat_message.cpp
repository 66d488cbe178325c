/*
 * Ties the short field names of the guild chat's records to their members, and works out what a
 * cell needs from a message: its sender, its time, its template and the owned card a request is
 * about. The kind is kept as a plain number and cast only when read, so an unknown one gets as far
 * as `GetCellPrefab`. `CopyMessage` updates a message without replacing its payload object.
 */
#include "client/services/chat/chat_message.h"

#include "base/type.h"
#include "client/client_manager.h"
#include "client/culture_info.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/account/user.h"
#include "progression/character_manager.h"

namespace QEL::Client::Service {

namespace CM = ConstantsManager::CM;

void ChatMessagePayload::Describe(base::Type<ChatMessagePayload>& type)
{
    type.Field("u_don", &ChatMessagePayload::UserDonations)
        .Field("u_lvl", &ChatMessagePayload::UserLevel)
        .Field("u_tro", &ChatMessagePayload::UserTrophies)
        .Field("d_max", &ChatMessagePayload::DonationMax)
        .Field("i_id", &ChatMessagePayload::ItemId)
        .Field("total_i", &ChatMessagePayload::TotalItemCount)
        .Field("target_id", &ChatMessagePayload::TargetId);
}

Ptr<ICard> ChatMessagePayload::GetDonationItemCard() const
{
    if (ItemId.empty())
        return nullptr;
    // Companions are searched first, so abilities are looked up only when no owned companion has
    // the id.
    if (const auto companion = CharacterManager::Instance()->FindOwnedCompanionById(ItemId))
        return companion;
    return CharacterManager::Instance()->FindOwnedAbilityById(ItemId);
}

void ChatMessage::Describe(base::Type<ChatMessage>& type)
{
    type.Field("from", &ChatMessage::From)
        .Field("msg", &ChatMessage::Message)
        .Field("_t", &ChatMessage::Timestamp)
        .Field("room", &ChatMessage::Room)
        .Field("type", &ChatMessage::_messageType)
        .Field("status", &ChatMessage::_guildStatus)
        .Field("_c", &ChatMessage::StatusCounter)
        .Field("payload", &ChatMessage::Payload);
}

bool ChatMessage::IsFromPlayer() const
{
    // Compares nicknames, not ids, and needs a signed-in user.
    return From == ClientManager::Instance()->User()->Nickname;
}

std::string ChatMessage::GetTimestampText() const
{
    // Whole seconds, the rest cut off: 1700000000999 becomes 1700000000.
    const int64_t seconds = Timestamp / 1000;
    return ClientManager::CurrentCulture()->Format(
        ClientManager::GetLocalTimeByUTCTimestamp(static_cast<double>(seconds)), "F");
}

std::string ChatMessage::GetCellPrefab() const
{
    switch (MessageType()) {
    case GuildMessageTypes::TEXT:
        return IsFromPlayer() ? CM::CHAT_USER_MESSAGE_TEMPLATE : CM::CHAT_MEMBER_MESSAGE_TEMPLATE;
    case GuildMessageTypes::ASK_DONATION:
        return CM::CHAT_DONATE_TEMPLATE;
    case GuildMessageTypes::ASK_TO_JOIN:
        return CM::CHAT_JOIN_REQUEST_TEMPLATE;
    case GuildMessageTypes::JOINED_GUILD:
    case GuildMessageTypes::LEFT_GUILD:
    case GuildMessageTypes::USER_KICKED:
        return CM::CHAT_NOTIFICATION_TEMPLATE;
    case GuildMessageTypes::FRIENDLY_BATTLE:
        return CM::CHAT_FRIENDLY_BATTLE_TEMPLATE;
    }
    // Reached by numbers outside the enum, such as the 0 of a message whose kind was never set.
    return {};
}

void ChatMessage::CopyMessage(const Ptr<ChatMessage>& message)
{
    if (!message)
        return;
    // Held before the assignment below, which overwrites the pointer with the other message's. The
    // values are copied into the held object, so whoever shares it sees them.
    const Ptr<ChatMessagePayload> own = Payload;
    if (own && message->Payload)
        own->CopyPayload(*message->Payload);
    *this = *message;
    // Without this, both messages would share one payload, and a later change to either would show
    // in both.
    Payload = own;
}

void ChatMessageResponseWrapper::Describe(base::Type<ChatMessageResponseWrapper>& type)
{
    type.Field("message", &ChatMessageResponseWrapper::Message);
}

void ConnectResponse::Describe(base::Type<ConnectResponse>& type)
{
    type.Field("token", &ConnectResponse::Token).Field("last_msgs", &ConnectResponse::LastMessages);
}

}  // namespace QEL::Client::Service
