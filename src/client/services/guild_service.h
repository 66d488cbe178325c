#pragma once

#include "client/services/chat/chat_message.h"
#include "client/services/guild_records.h"
#include "client/services/leaderboard_records.h"
#include "client/services/pvp_service.h"

namespace QEL::Client::Service {

/// Guilds, what their members do for each other, and the boards of players and guilds. A guild's id is its name, and
/// a chat message's id is its timestamp.
class GuildService : public base::Object {
public:
    using InfoCompletion = Completion<Ptr<GuildInfoResponse>>;
    /// Gets neither an error nor a message when the answer lacks one.
    using MessageCompletion = Completion<Ptr<ChatMessage>>;
    using MatchCompletion = PVPService::MatchFoundCallback;
    using UserBoardCompletion = Completion<Ptr<UserLeaderboardResponse>>;
    using GuildBoardCompletion = Completion<Ptr<GuildsLeaderboardResponse>>;

    void CreateGuild(const Ptr<Model::Guild>& guild, InfoCompletion done);
    /// An error is silent, so it is for the caller to tell the player.
    void JoinGuild(const std::string& guildId, InfoCompletion done);
    void LeaveGuild(Completion<> done);
    void GetGuildInfo(const std::string& guildId, InfoCompletion done);
    void GetGuildLeaderboard(const std::string& guildId, Completion<Ptr<GuildLeaderboardResponse>> done);
    void SearchGuild(const SearchGuildQuery& query, Completion<Ptr<GuildSearchResponse>> done);

    void ApproveUser(int64_t messageId, MessageCompletion done);
    /// The target is a nickname.
    void KickUser(const std::string& targetId, MessageCompletion done);
    void AskDonation(const std::string& itemId, MessageCompletion done);
    void SendDonation(int64_t messageId, MessageCompletion done);

    /// Challenges the guild, and waits for a member to accept. A time-out gives an error without a message.
    void FriendlyRequest(const std::string& character, MatchCompletion done);
    void FriendlyCancel(Completion<> done);
    /// A failure does not end the wait, as the match may come all the same: `done` then runs a second time.
    void FriendlyAccept(const std::string& character, int64_t messageId, MatchCompletion done);

    void GetGlobalUserLeaderboard(UserBoardCompletion done);
    void GetLocalUserLeaderboard(UserBoardCompletion done);
    void GetGlobalGuildLeaderboard(GuildBoardCompletion done);
    void GetLocalGuildLeaderboard(GuildBoardCompletion done);
    void GetGlobalUserRodevovErezLeaderboard(UserBoardCompletion done);
    void GetGlobalGuildRodevovErezLeaderboard(GuildBoardCompletion done);
    void GetRodevovErezLeaderboardPositions(Completion<Ptr<RodevovErezLeaderboardPositions>> done);

private:
    int64_t _friendlyRequestMessageID = 0;
};

}  // namespace QEL::Client::Service
