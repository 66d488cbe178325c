/*
 * Binds the members of the user records to their JSON names, so that requests can be written and
 * answers read. The strings follow the server and often differ from the member names.
 */
#include "client/services/user_records.h"

#include "base/type.h"

namespace QEL::Client::Service {

void GuestTokenResponse::Describe(base::Type<GuestTokenResponse>& type)
{
    type.Field("token", &GuestTokenResponse::Token);
}

void GetLinkAccountResponse::Describe(base::Type<GetLinkAccountResponse>& type)
{
    type.Field("access_code", &GetLinkAccountResponse::accessCode)
        .Field("expires_in", &GetLinkAccountResponse::expiresIn);
}

void SearchUserQuery::Describe(base::Type<SearchUserQuery>& type)
{
    // NickName is optional, so a search without a name is distinct from one for an empty name.
    type.Field("nickname", &SearchUserQuery::NickName)
        .Field("min_level", &SearchUserQuery::MinLevel)
        .Field("already_in_guild", &SearchUserQuery::AlreadyInGuild);
}

void SearchedUser::Describe(base::Type<SearchedUser>& type)
{
    // Trophies is text while Level and League are numbers, so compare trophies only after
    // converting them.
    type.Field("nickname", &SearchedUser::Nickname)
        .Field("trophies", &SearchedUser::Trophies)
        .Field("guild", &SearchedUser::Guild)
        .Field("level", &SearchedUser::Level)
        .Field("icon", &SearchedUser::Icon)
        .Field("league", &SearchedUser::League);
}

void SearchUserResponse::Describe(base::Type<SearchUserResponse>& type)
{
    type.Field("users", &SearchUserResponse::Users);
}

void UserPVP::Describe(base::Type<UserPVP>& type)
{
    // These short names are what the server uses; a longer, clearer string would leave the member
    // at its default of 0.
    type.Field("h_trophies", &UserPVP::HighestTrophies).Field("t_wins", &UserPVP::TotalWins);
}

void UserRRCampaign::Describe(base::Type<UserRRCampaign>& type)
{
    // The status travels as "showstatus", a name that gives no hint of TrophyStatus.
    type.Field("wavescompleted", &UserRRCampaign::WavesCompleted).Field("showstatus", &UserRRCampaign::TrophyStatus);
}

void UserProfileResponse::Describe(base::Type<UserProfileResponse>& type)
{
    // Nested records are read through their own descriptions, so a change to UserPVP or
    // UserRRCampaign also changes this answer.
    type.Field("user", &UserProfileResponse::User)
        .Field("stat", &UserProfileResponse::Stat)
        .Field("character", &UserProfileResponse::Character)
        .Field("companions", &UserProfileResponse::Companions)
        .Field("pvp", &UserProfileResponse::PVP)
        .Field("rainbowroadcampaign", &UserProfileResponse::RRCampaign);
}

void GetPVPSeasonInfoResponse::Describe(base::Type<GetPVPSeasonInfoResponse>& type)
{
    type.Field("pvp_info_result", &GetPVPSeasonInfoResponse::SeasonInfo);
}

}  // namespace QEL::Client::Service
