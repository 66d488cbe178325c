#pragma once

#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/heroes/character.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/model/progress/campaigns.h"

// What `UserService` sends and receives, beside the player's own records.

namespace QEL::Client::Service {

/// The answer to making a guest account.
struct GuestTokenResponse {
    static void Describe(base::Type<GuestTokenResponse>& type);

    std::string Token;
};

/// A code that moves an account to another device.
struct GetLinkAccountResponse {
    static void Describe(base::Type<GetLinkAccountResponse>& type);

    std::string accessCode;
    int expiresIn = 0;  ///< In seconds.
};

/// What to look for among the players.
struct SearchUserQuery {
    static void Describe(base::Type<SearchUserQuery>& type);

    std::optional<std::string> NickName;
    int MinLevel = 0;
    bool AlreadyInGuild = false;
};

/// One player that a search found.
struct SearchedUser {
    static void Describe(base::Type<SearchedUser>& type);

    std::string Nickname;
    std::string Trophies;
    std::string Guild;  ///< Its name; empty for a player without one.
    int Level = 0;
    std::string Icon;  ///< The guild's badge.
    int League = 1;
};

/// The players that a search found.
struct SearchUserResponse {
    static void Describe(base::Type<SearchUserResponse>& type);

    List<Ptr<SearchedUser>> Users;
};

/// A player's record in live matches.
struct UserPVP {
    static void Describe(base::Type<UserPVP>& type);

    int HighestTrophies = 0;
    int TotalWins = 0;
};

/// A player's record in the event.
struct UserRRCampaign {
    static void Describe(base::Type<UserRRCampaign>& type);

    int WavesCompleted = 0;
    bool TrophyStatus = false;
};

/// What one player may see of another.
struct UserProfileResponse {
    static void Describe(base::Type<UserProfileResponse>& type);

    Ptr<Model::User> User;
    Ptr<Model::UserStat> Stat;
    Ptr<Model::Character> Character;
    List<Ptr<Model::Companion>> Companions;
    Ptr<UserPVP> PVP;
    Ptr<UserRRCampaign> RRCampaign;
};

/// The answer that tells the current season.
struct GetPVPSeasonInfoResponse {
    static void Describe(base::Type<GetPVPSeasonInfoResponse>& type);

    Ptr<Model::PVPSeasonInfo> SeasonInfo;
};

}  // namespace QEL::Client::Service

using QEL::Client::Service::GetLinkAccountResponse;
using QEL::Client::Service::SearchedUser;
using QEL::Client::Service::SearchUserQuery;
using QEL::Client::Service::SearchUserResponse;
using QEL::Client::Service::UserProfileResponse;
using QEL::Client::Service::UserPVP;
using QEL::Client::Service::UserRRCampaign;
