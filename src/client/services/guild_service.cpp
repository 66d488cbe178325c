/*
 * Sends the guild, donation, friendly battle and leaderboard requests, and adds local effects to
 * some of the answers before the caller hears of them. Answers that carry a chat message go
 * through WithMessage, which lets the chat, the cards and the analytics follow what the server
 * returned. A friendly battle has a second channel: PVPService waits for the match apart from the
 * request's own answer. The only state is the id of the last challenge, set by FriendlyRequest and
 * sent by FriendlyCancel.
 */
#include "client/services/guild_service.h"

#include "app/analytics/analytics_manager.h"
#include "base/keep.h"
#include "client/client_error_manager.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/constant_data.h"
#include "client/services/chat/chat_manager.h"
#include "client/services/service.h"
#include "platform/services/attribution.h"
#include "platform/services/product_analytics.h"
#include "progression/character_manager.h"

namespace QEL::Client::Service {
namespace {

// Reads the id at the moment of the call, so a request that may change the player's guild has to
// read it beforehand, as LeaveGuild does.
std::string OwnGuild()
{
    return ClientManager::Instance()->UserStat()->GuildId;
}

void Report(const std::string& guildId, SocialGroupInfo info)
{
    info.socialgroup_id = info.socialgroup_name = guildId;
    AnalyticsManager::ReportSocialEvent(info);
}

// One donated card makes two events, a social one and an inventory loss of 1, and each has its own
// word for the action: a companion gives "donate_minion_cards" and "donate_companion".
void ReportDonation(const std::string& itemId, const std::string& socialAction, const std::string& inventoryAction)
{
    Report(OwnGuild(), {.action = socialAction, .target = itemId});
    AnalyticsManager::ReportInventoryEvent({.eventType = "inventory_loss_f",
        .source = "pvp",
        .action = inventoryAction,
        .target = itemId,
        .target_quantity = 1});
}

void Merge(const Ptr<ChatMessage>& message)
{
    ChatManager::Instance()->UpdateMessage(message, false);
}

/// Runs `effect` on the answer's message, if it has one, and then calls `done`.
template<class Effect, class Done>
auto WithMessage(Effect effect, Done done)
{
    // Select takes the message out of its wrapper, and After puts `effect` ahead of `done`, so the
    // caller finds the chat and the cards already up to date.
    return Select(&ChatMessageResponseWrapper::Message, After<ChatMessage>(effect, done));
}

// Both sides of a friendly battle share this time-out, and differ only in what they do with a
// match. On expiry the player is told here, so `done` has only to end the caller's own waiting.
void WaitForFriendlyMatch(const GuildService::MatchCompletion& done, GuildService::MatchCompletion onMatch)
{
    const auto expire = [done] {
        ClientErrorManager::ShowErrorMessage("ID_20_GUILDS_FRIENDLYBATTLE_EXPIRED");
        done(nullptr, New<ResponseError>());
    };
    ClientManager::Instance()->PVPService()->WaitForMatch(
        Tables()->Constants->GetPVPFriendlyBattleTimeout(), expire, std::move(onMatch));
}

void MarkAccepted(const Ptr<ChatMessage>& challenge, const std::string& opponent)
{
    // Changes the challenge kept from the request's answer. The merge comes last, so that the chat
    // gets the new status and the opponent together.
    challenge->StatusCounter = ChatMessage::Accepted;
    if (challenge->Payload)
        challenge->Payload->TargetId = opponent;
    Merge(challenge);
}

}  // namespace

void GuildService::CreateGuild(const Ptr<Guild>& guild, InfoCompletion done)
{
    // Holds the pointer, not a copy, so the report shows the guild as it is when the answer comes.
    const auto report = [guild] {
        Report(guild->ID, {.action = "create", .c_location = guild->Region, .c_type = EnumName(guild->GuildType())});
    };
    At("/guild")->Body(guild)->Post(After(report, done));
}

void GuildService::JoinGuild(const std::string& guildId, InfoCompletion done)
{
    const auto report = [guildId] {
        // Names the guild asked for, not OwnGuild(), as a request to join does not yet make the
        // player a member.
        Report(guildId, {.action = "request_join", .target_player_id = ClientManager::Instance()->User()->Id});
        platform::Attribution::TrackEvent({.Token = platform::Attribution::EventToken("guild_join")});
        platform::ProductAnalytics::LogEvent(platform::ProductAnalytics::EventJoinGroup);
    };
    At("/guild/join")->Body({{"guild", guildId}})->Background()->Post(After(report, done));
}

void GuildService::LeaveGuild(Completion<> done)
{
    // The id is read before the request goes out, because the player's stat may no longer name the
    // guild when the answer arrives.
    At("/guild/leave")->Post([done, guildId = OwnGuild()](Ptr<ResponseError> error) {
        if (!error) {
            ChatManager::Instance()->ClearMessages();
            ChatManager::Instance()->Disconnect();
        }
        Report(guildId, {.action = "leave"});
        Complete(done, error);
    });
}

void GuildService::GetGuildInfo(const std::string& guildId, InfoCompletion done)
{
    At("/guild/info")->Body({{"guild", guildId}})->Get(done);
}

void GuildService::GetGuildLeaderboard(const std::string& guildId, Completion<Ptr<GuildLeaderboardResponse>> done)
{
    At("/guild/leaderboard")->Body({{"guild", guildId}})->Get(done);
}

void GuildService::SearchGuild(const SearchGuildQuery& query, Completion<Ptr<GuildSearchResponse>> done)
{
    At("/guild/search")->Body(query)->Post(done);
}

void GuildService::ApproveUser(int64_t messageId, MessageCompletion done)
{
    const auto admit = [](const Ptr<ChatMessage>& request) {
        Merge(request);
        // The request was withdrawn, so no acceptance is reported. `done` still gets the message
        // without an error, and a caller that cares must look at its StatusCounter.
        if (request->StatusCounter == ChatMessage::Withdrawn)
            ClientErrorManager::ShowErrorMessage("ID_ERROR_USER_ALREADY_IN_GUILD");
        else
            Report(OwnGuild(), {.action = "request_join_accept", .target_player_id = request->From});
    };
    At("/guild/approve")->Body({{"messageId", messageId}})->Post(WithMessage(admit, done));
}

void GuildService::KickUser(const std::string& targetId, MessageCompletion done)
{
    // The message serves only as the sign that the kick went through; its content is not used.
    const auto report
        = [targetId](const Ptr<ChatMessage>&) { Report(OwnGuild(), {.action = "kick", .target_player_id = targetId}); };
    At("/guild/kick")->Body({{"targetId", targetId}})->Post(WithMessage(report, done));
}

void GuildService::AskDonation(const std::string& itemId, MessageCompletion done)
{
    const auto post = [itemId](const Ptr<ChatMessage>& request) {
        Merge(request);
        // The id alone does not tell a companion from an ability, so the kind comes from what the
        // player owns. An item found in neither place is not reported.
        if (CharacterManager::Instance()->FindOwnedCompanionById(itemId))
            Report(OwnGuild(), {.action = "request_minion_cards", .target = itemId});
        if (CharacterManager::Instance()->FindOwnedAbilityById(itemId))
            Report(OwnGuild(), {.action = "request_ability_cards", .target = itemId});
    };
    At("/guild/donation/ask")->Body({{"itemId", itemId}})->Post(WithMessage(post, done));
}

void GuildService::SendDonation(int64_t messageId, MessageCompletion done)
{
    // Runs on the answer, so a donation that fails costs no card. The item is read from the
    // message, as the caller knows only the message's id; without a payload no card is taken, and
    // the message is merged all the same.
    const auto give = [](const Ptr<ChatMessage>& request) {
        if (request->Payload) {
            const std::string& itemId = request->Payload->ItemId;
            const auto cards = CharacterManager::Instance();
            cards->DecrementCardAccumulated(itemId);
            if (cards->FindOwnedCompanionById(itemId))
                ReportDonation(itemId, "donate_minion_cards", "donate_companion");
            if (cards->FindOwnedAbilityById(itemId))
                ReportDonation(itemId, "donate_ability_cards", "donate_ability");
        }
        Merge(request);
    };
    At("/guild/donation/send")->Body({{"messageId", messageId}})->Post(WithMessage(give, done));
}

// `done` takes the match first and the error second, the reverse of the request's own completion,
// so the two can't be passed on to each other directly.
void GuildService::FriendlyRequest(const std::string& character, MatchCompletion done)
{
    const auto wait = Keep(this, [this, done](Ptr<ResponseError> error, Ptr<ChatMessage> challenge) {
        if (error)
            return done(nullptr, error);
        if (challenge) {
            Merge(challenge);
            _friendlyRequestMessageID = challenge->Timestamp;
        }
        // The wait starts only after the server has taken the challenge; an error has already
        // returned above. An answer without a message is still waited on, but then there is no
        // chat entry to mark as accepted.
        WaitForFriendlyMatch(done, [done, challenge](Ptr<MatchFoundResponse> match, Ptr<ResponseError> failure) {
            if (failure)
                return done(nullptr, failure);
            if (challenge)
                MarkAccepted(challenge, match->opponent->Nickname);
            done(match, nullptr);
        });
    });
    At("/guild/friendly/request")
        ->Body({{"chr_id", character}})
        ->Post(Select(&ChatMessageResponseWrapper::Message, wait));
}

void GuildService::FriendlyCancel(Completion<> done)
{
    // Stopped before the request is sent and whatever its answer, so that the player who cancels
    // is not left waiting if the call fails.
    ClientManager::Instance()->PVPService()->StopWaitingForMatch();
    // Drops the message, which the caller's completion has no place for, once Merge has put it in
    // the chat.
    const MessageCompletion finish = [done](Ptr<ResponseError> error, Ptr<ChatMessage>) { Complete(done, error); };
    At("/guild/friendly/cancel")->Body({{"messageId", _friendlyRequestMessageID}})->Post(WithMessage(Merge, finish));
}

void GuildService::FriendlyAccept(const std::string& character, int64_t messageId, MatchCompletion done)
{
    // Starts before the request is sent, so that a match announced ahead of the answer is not
    // missed.
    WaitForFriendlyMatch(done, done);
    At("/guild/friendly/accept")
        ->Body({{"messageId", messageId}, {"chr_id", character}})
        ->Post([done](Ptr<ResponseError> error) {
            // Success calls nothing here, as the match itself comes through the wait above.
            if (error)
                done(nullptr, error);
        });
}

void GuildService::GetGlobalUserLeaderboard(UserBoardCompletion done)
{
    At("/leaderboards/global/user")->Get(done);
}

// No region is sent, so what counts as local is left to the server.
void GuildService::GetLocalUserLeaderboard(UserBoardCompletion done)
{
    At("/leaderboards/local/user")->Get(done);
}

void GuildService::GetGlobalGuildLeaderboard(GuildBoardCompletion done)
{
    At("/leaderboards/global/guild")->Get(done);
}

void GuildService::GetLocalGuildLeaderboard(GuildBoardCompletion done)
{
    At("/leaderboards/local/guild")->Get(done);
}

// The path says "rainbow" for what the code calls RodevovErez, here and in the two methods below.
// That suffix alone sets this request apart from GetGlobalUserLeaderboard, and the rows have the
// same type.
void GuildService::GetGlobalUserRodevovErezLeaderboard(UserBoardCompletion done)
{
    At("/leaderboards/global/user/rainbow")->Get(done);
}

void GuildService::GetGlobalGuildRodevovErezLeaderboard(GuildBoardCompletion done)
{
    At("/leaderboards/global/guild/rainbow")->Get(done);
}

void GuildService::GetRodevovErezLeaderboardPositions(Completion<Ptr<RodevovErezLeaderboardPositions>> done)
{
    At("/leaderboards/rainbow/position")->Get(done);
}

}  // namespace QEL::Client::Service
