/*
 * Names the fields of the records that `PVPService` gets in answer to its requests, and of the
 * smaller records nested in them. A found match and a rejoined one each carry `PlayerInfo` and end
 * up in `InitMatch`; the ability records also travel inside the messages of a running match. None
 * of these types derives from `MatchMessage`, so a record that names its match describes the id
 * itself.
 */
#include "client/services/pvp_records.h"

#include "base/type.h"
#include "battle/rules/outputs/output_data.h"
#include "client/services/active_property_data.h"

namespace QEL::Client::Service {

void PlayerInfo::Describe(base::Type<PlayerInfo>& type)
{
    // On a rejoin, `OnReconnect` compares "nickname" with the user's own to tell the player's
    // record from the opponent's.
    type.Field("slot", &PlayerInfo::slot)
        .Field("name", &PlayerInfo::name)
        .Field("nickname", &PlayerInfo::Nickname)
        .Field("trophies", &PlayerInfo::Trophies)
        .Field("level", &PlayerInfo::Level)
        .Field("guild_id", &PlayerInfo::GuildId)
        .Field("guild_icon", &PlayerInfo::GuildIcon)
        .Field("characters", &PlayerInfo::characters);
}

void MatchFoundResponse::Describe(base::Type<MatchFoundResponse>& type)
{
    // "playerData" fills `pc`. `OnMatchFound` ignores a match that lacks either this or
    // "opponent".
    type.Field("match_id", &MatchFoundResponse::match_id)
        .Field("seed", &MatchFoundResponse::seed)
        .Field("pchars", &MatchFoundResponse::pchars)
        .Field("opponent", &MatchFoundResponse::opponent)
        .Field("playerData", &MatchFoundResponse::pc)
        .Field("async", &MatchFoundResponse::IsAsync)
        .Field("venue", &MatchFoundResponse::venue)
        .Field("isTrainer", &MatchFoundResponse::isTrainer);
}

void EquippedAbilityData::Describe(base::Type<EquippedAbilityData>& type)
{
    type.Field("ability_ids", &EquippedAbilityData::AbilityIDs);
}

void EmpoweredAbilityData::Describe(base::Type<EmpoweredAbilityData>& type)
{
    // "srcUid" is bound to `ActorUID` here, but to `SourceUniqueID` in `PVPAction`.
    type.Field("srcUid", &EmpoweredAbilityData::ActorUID)
        .Field("abilityId", &EmpoweredAbilityData::AbilityID)
        .Field("count", &EmpoweredAbilityData::Count);
}

void MatchReconnectMessage::Describe(base::Type<MatchReconnectMessage>& type)
{
    // The match id is read from "_id", not "match_id" as elsewhere. `SendMatchReconnect` takes up
    // the match only when this id is not empty.
    type.Field("_id", &MatchReconnectMessage::MatchId)
        .Field("seed", &MatchReconnectMessage::Seed)
        .Field("last_turn_count", &MatchReconnectMessage::LastTurnCount)
        .Field("last_turn_index", &MatchReconnectMessage::LastTurnIndex)
        .Field("players", &MatchReconnectMessage::Players)
        .Field("turns", &MatchReconnectMessage::Turns)
        .Field("async", &MatchReconnectMessage::AsyncMatch)
        .Field("venue", &MatchReconnectMessage::Venue)
        .Field("equipped_abilities", &MatchReconnectMessage::EquippedAbilities)
        .Field("empowered_abilities", &MatchReconnectMessage::EmpoweredAbilities)
        .Field("active_properties", &MatchReconnectMessage::ActiveProperties)
        .Field("actor_turn_counts", &MatchReconnectMessage::ActorTurnCounts);
}

void PVPMatchCompleteResponse::Describe(base::Type<PVPMatchCompleteResponse>& type)
{
    // "received" tells whether the drops were granted, while "stars_received" is a number of
    // stars. `TellCounted` shows "trophy_delta" with its sign: 12 becomes "+12", and -8 stays
    // "-8".
    type.Field("match_id", &PVPMatchCompleteResponse::match_id)
        .Field("drops", &PVPMatchCompleteResponse::_drops)
        .Field("trophy_delta", &PVPMatchCompleteResponse::TrophyDelta)
        .Field("result", &PVPMatchCompleteResponse::Result)
        .Field("opp_stars", &PVPMatchCompleteResponse::OpponentStars)
        .Field("received", &PVPMatchCompleteResponse::DropsRewarded)
        .Field("stars_received", &PVPMatchCompleteResponse::StarsReceived)
        .Field("guild_pos", &PVPMatchCompleteResponse::GuildPosition)
        .Field("guild_score", &PVPMatchCompleteResponse::GuildTotalScore);
}

List<Ptr<IConsumable>> PVPMatchCompleteResponse::Drops() const
{
    // The test must come first, since dereferencing an empty optional is undefined. An absent list
    // thus gives the caller an empty one. The conversion runs anew on each call, as nothing is
    // stored.
    return _drops ? Consumables::GetRewardConsumables(*_drops) : List<Ptr<IConsumable>>();
}

}  // namespace QEL::Client::Service
