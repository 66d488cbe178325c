/*
 * Keeps the guild chat's connection and its list of messages, and carries what they report into
 * card counts, badges and game events. `Connect` asks for the latest messages, `OnConnected`
 * stores them and then starts to listen, and from then on each live message goes through
 * `UpdateMessage`, as do the player's own once sent. A held `_connectionResponse` marks the chat
 * as connected to the guild in `_guildId`. Whether the game is in guild mode decides between
 * events for the open screen and a badge.
 */
#include "client/services/chat/chat_manager.h"

#include "app/analytics/analytics_manager.h"
#include "app/modes/game_mode_manager.h"
#include "base/keep.h"
#include "base/utf8.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/companion_data.h"
#include "client/services/chat/chat_service.h"
#include "client/services/chat/fizz_manager.h"
#include "client/services/service.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "progression/character_manager.h"
#include "ui/framework/badges/notifications_manager.h"

namespace {

bool IsInGuildMode()
{
    const auto modes = GameModeManager::Instance();
    return modes && modes->CurrentModeType == GameModeType::GuildMode;
}

void Broadcast(std::string_view event)
{
    GameEventsManager::Instance()->BroadcastMessage(event);
}

bool AsksForCards(const ChatMessage& message)
{
    // The payload is part of the test, so callers may read it without a check of their own once
    // this is true.
    return message.MessageType() == GuildMessageTypes::ASK_DONATION && message.Payload;
}

bool KicksThePlayer(const ChatMessage& message)
{
    return message.MessageType() == GuildMessageTypes::USER_KICKED && message.Payload
        && message.Payload->TargetId == ClientManager::Instance()->User()->Nickname;
}

/// The spare copies of one of the player's cards or companions. Null when the player has none of that id.
int* CopiesOf(const std::string& itemId)
{
    // The pointer leads into the owned record itself, so a write changes the player's count. Cards
    // are searched before companions.
    if (const auto card = CharacterManager::Instance()->FindOwnedAbilityById(itemId))
        return &card->Accumulated;
    if (const auto companion = CharacterManager::Instance()->FindOwnedCompanionById(itemId))
        return &companion->Accumulated;
    return nullptr;
}

void ReportToHostedChat(const ChatMessage& message, const std::string& text)
{
    const auto hosted = FizzManager::Instance();
    const auto client = hosted ? hosted->FizzClient() : nullptr;
    if (!client)
        return;
    // The dimensions are set first, so that they are in place when the message is reported.
    client->Ingestion.CustomDimension01 = message.Room;
    client->Ingestion.CustomDimension02 = EnumName(message.GuildStatus());
    client->Ingestion.TextMessageSent(message.Room, text, message.From);
}

}  // namespace

void ChatManager::Connect(std::function<void()> onConnect)
{
    if (IsInGuildMode())
        NotificationsManager::Instance()->RemoveAllNotifications(NotificationType::GUILDS);

    const std::string guildId = ClientManager::Instance()->UserStat()->GuildId;
    // No second request is sent while one is under way or when this guild's connection is held.
    // The callback says only that there is nothing more to wait for; it also runs after an error.
    if (_connecting || (_connectionResponse && _guildId == guildId)) {
        if (onConnect)
            onConnect();
        return;
    }
    if (guildId.empty())
        return;

    _guildId = guildId;
    _connecting = true;
    ClientManager::Instance()->ChatService()->Connect(
        Keep(this, [this, onConnect](Ptr<ResponseError> error, Ptr<ConnectResponse> response) {
            _connecting = false;
            // An answer without a body still counts as connected, so an empty response stands in
            // for it and keeps `_connectionResponse` from being null.
            if (!error)
                return OnConnected(response ? response : New<ConnectResponse>(), onConnect);
            // What is held is of another guild, and must not pass for this one's connection.
            _connectionResponse = nullptr;
            if (onConnect)
                onConnect();
            if (error->statusCode == ClientErrorCodes::FORBIDDEN)
                UserKicked();
        }));
}

void ChatManager::OnConnected(const Ptr<ConnectResponse>& response, const std::function<void()>& onConnect)
{
    _connectionResponse = response;
    _messages = response->LastMessages.FindAll(IsValidMessage);
    for (const auto& message : _messages) {
        // The message holds the full total, so it replaces the count instead of adding to it: with
        // 12 copies known and a total of 15, the count becomes 15. This takes in donations made
        // while the player was away. A total of 0 or less is ignored.
        if (!AsksForCards(*message) || !message->IsFromPlayer() || message->Payload->TotalItemCount <= 0)
            continue;
        if (int* copies = CopiesOf(message->Payload->ItemId))
            *copies = message->Payload->TotalItemCount;
    }

    // The broadcast goes out only when no callback was given.
    if (onConnect)
        onConnect();
    else
        Broadcast(GameEventsConstants::ON_CHAT_CONNECTED);
    ListenToChatMessages();
}

void ChatManager::Disconnect()
{
    // The local state is cleared first, so the chat counts as disconnected whether or not a
    // request can still be sent.
    ResetChatConnection();
    if (const auto manager = ClientManager::Instance(); manager && manager->Client() && manager->ChatService())
        manager->ChatService()->Disconnect(nullptr);
}

void ChatManager::ResetChatConnection()
{
    _guildId.clear();
    _connectionResponse = nullptr;
    // A request that was canceled never answers.
    _connecting = false;
    StopListening();
}

void ChatManager::OnApplicationPause(bool paused)
{
    // After a pause the held connection no longer counts, so the next `Connect` sends a request
    // even for the same guild.
    if (!paused)
        _connectionResponse = nullptr;
}

void ChatManager::OnDestroyed()
{
    // When the whole object goes, the connection goes with it and there is nothing left to send a request with.
    if (!Object()->IsDoomed())
        Disconnect();
}

void ChatManager::ListenToChatMessages()
{
    // The former handler is taken off first, so that a reconnection does not leave two of them
    // handling each message.
    if (_isListening)
        StopListening();
    _isListening = true;
    ClientManager::Instance()->Client()->On<Ptr<ChatMessage>>(
        NEW_MESSAGE_EVENT, WhileAlive(this, [this](Ptr<ResponseError>, Ptr<ChatMessage> message) {
            if (message)
                UpdateMessage(message, true);
        }));
}

void ChatManager::StopListening()
{
    _isListening = false;
    if (const auto manager = ClientManager::Instance(); manager && manager->Client())
        manager->Client()->Off(NEW_MESSAGE_EVENT);
}

void ChatManager::SendChatMessage(const std::string& message, Completion<> callback)
{
    ClientManager::Instance()->ChatService()->SendMessage(
        message, Keep(this, [this, message, callback](Ptr<ResponseError> error, Ptr<ChatMessage> sent) {
            if (!error)
                AnalyticsManager::ReportChatEvent("guild", _guildId, base::utf8::Length(message));
            // The message is stored before the callback runs, so the caller already finds it in
            // the list. It passes false because the player's own sending is not a donation
            // received.
            if (sent)
                UpdateMessage(sent, false);
            QEL::Client::Service::Complete(callback, error);
            if (sent)
                ReportToHostedChat(*sent, message);
        }));
}

// The message must not be null, since the test for a kick reads it before `IsValidMessage` does. A
// kick of this player in guild mode ends the handling, and that message is not stored.
void ChatManager::UpdateMessage(const Ptr<ChatMessage>& message, bool increaseCounter)
{
    if (IsInGuildMode() && KicksThePlayer(*message))
        return UserKicked();
    if (!IsValidMessage(message))
        return;
    Store(message);
    if (!IsInGuildMode())
        return;

    if (message->MessageType() == GuildMessageTypes::FRIENDLY_BATTLE)
        Broadcast(GameEventsConstants::ON_GUILD_FRIENDLY_BATTLE_MESSAGE);
    if (message->MessageType() != GuildMessageTypes::ASK_DONATION || message->StatusCounter <= 0)
        return;
    // A live message stands for one donated copy, so the count goes up by one, from 12 to 13,
    // where `OnConnected` sets a total.
    if (increaseCounter && message->Payload && message->IsFromPlayer()) {
        if (int* copies = CopiesOf(message->Payload->ItemId))
            ++*copies;
    }
    // This goes out for a donation to any member, not just to the player.
    Broadcast(GameEventsConstants::ON_CARD_DONATED);
}

void ChatManager::Store(const Ptr<ChatMessage>& message)
{
    // The timestamp serves as the message's identity. One that comes again, such as a card request
    // with a higher counter, is copied into the listed record, so the list does not grow and no
    // new badge or event follows.
    const auto known = _messages.FindAll([&](const auto& listed) { return listed->Timestamp == message->Timestamp; });
    for (const auto& listed : known)
        listed->CopyMessage(message);
    if (!known.IsEmpty())
        return;

    _messages.Add(message);
    Broadcast(GameEventsConstants::GUILD_MESSAGE_RECEIVED);
    // In guild mode the player is already there, so no badge is stored; `Connect` removes the
    // earlier ones in that mode.
    if (!IsInGuildMode())
        NotificationsManager::Instance()->StoreNewNotification(
            NotificationType::GUILDS, std::to_string(message->Timestamp));
}

bool ChatManager::IsValidMessage(const Ptr<ChatMessage>& msg)
{
    if (!msg)
        return false;
    const auto tables = Tables();
    // Only card requests are checked: their item must be a known card or companion. Until the
    // tables are loaded, every message that is not null passes. The order matters, as
    // `AsksForCards` ensures the payload that the lookups read.
    return !tables || !AsksForCards(*msg) || tables->Abilities->FindByPK(msg->Payload->ItemId)
        || tables->Companions->FindByPK(msg->Payload->ItemId);
}
