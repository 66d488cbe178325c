#pragma once

#include <optional>

#include "client/data/consumables.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/key_value.h"

class OutputData;

namespace QEL::Client::Service {

struct ActivePropertyData;

/// One of the two players of a match.
struct PlayerInfo {
    static void Describe(base::Type<PlayerInfo>& type);

    int slot = 0;  ///< The side of slot 1 is built first, and moves first.
    std::string name;
    std::string Nickname;  ///< The server gives a trainer a localisation id.
    int Trophies = 0;
    int Level = 0;
    std::string GuildId;
    std::string GuildIcon;
    List<Ptr<Model::Character>> characters;  ///< The lead comes first.
};

/// A match that the server has made.
struct MatchFoundResponse {
    static void Describe(base::Type<MatchFoundResponse>& type);

    std::string match_id;
    int seed = 0;
    List<Ptr<Model::Character>> pchars;  ///< The player's lead, and then its companions.
    Ptr<PlayerInfo> opponent;
    Ptr<PlayerInfo> pc;
    bool IsAsync = false;
    std::string venue = "pvp_arena_merged";
    bool isTrainer = false;
};

/// A lead's hand, followed by the card that it will draw next.
struct EquippedAbilityData {
    static void Describe(base::Type<EquippedAbilityData>& type);

    List<std::string> AbilityIDs;
};

/// An empowered ability, and for how long it stays so.
struct EmpoweredAbilityData {
    static void Describe(base::Type<EmpoweredAbilityData>& type);

    int ActorUID = 0;
    std::string AbilityID;
    int Count = 0;
};

/// A running match as the server has recorded it, for a player who comes back to it.
struct MatchReconnectMessage {
    static void Describe(base::Type<MatchReconnectMessage>& type);

    std::string MatchId;
    int Seed = 0;
    int LastTurnCount = 0;
    int LastTurnIndex = 0;
    List<Ptr<PlayerInfo>> Players;
    List<Ptr<OutputData>> Turns;
    bool AsyncMatch = false;
    std::string Venue;
    List<Ptr<EquippedAbilityData>> EquippedAbilities;
    List<Ptr<EmpoweredAbilityData>> EmpoweredAbilities;
    List<Ptr<ActivePropertyData>> ActiveProperties;
    List<int> ActorTurnCounts;
};

/// What a finished match has brought the player.
struct PVPMatchCompleteResponse {
    static void Describe(base::Type<PVPMatchCompleteResponse>& type);

    /// Empty when nothing was won, as after a defeat.
    List<Ptr<IConsumable>> Drops() const;

    std::string match_id;
    std::optional<KeyValueList> _drops;  ///< Absent only when the answer has no drop list at all.
    int TrophyDelta = 0;
    /// The result that the server counts, 1 for a win: where the peers' battles have parted, the one that ended
    /// first decides. Absent from a server that believes every report.
    std::optional<int> Result;
    /// The opponent's stars as the opponent reported them, when the opponent's report came first.
    std::optional<int> OpponentStars;
    bool DropsRewarded = false;  ///< False when no chest slot was free.
    int StarsReceived = 0;
    int GuildPosition = 0;
    int GuildTotalScore = 0;
};

}  // namespace QEL::Client::Service

using QEL::Client::Service::MatchFoundResponse;
using QEL::Client::Service::MatchReconnectMessage;
using QEL::Client::Service::PlayerInfo;
using QEL::Client::Service::PVPMatchCompleteResponse;
