#pragma once

#include "client/data/model/heroes/character.h"

class OutputData;

namespace QEL::Client::Service {

struct ActivePropertyData;
struct EmpoweredAbilityData;
struct EquippedAbilityData;

/// One of the two players of a match.
struct PlayerInfo {
    int slot = 0;  ///< The side of slot 1 is built first, and moves first.
    std::string Nickname;
    List<Ptr<Model::Character>> characters;  ///< The lead comes first.
};

/// A running match as the server has recorded it, for a player who comes back to it.
struct MatchReconnectMessage {
    int LastTurnCount = 0;
    int LastTurnIndex = 0;
    List<Ptr<PlayerInfo>> Players;
    List<Ptr<OutputData>> Turns;
    bool AsyncMatch = false;
    std::string Venue;
    List<Ptr<EquippedAbilityData>> EquippedAbilities;
    List<Ptr<EmpoweredAbilityData>> EmpoweredAbilities;
    List<Ptr<ActivePropertyData>> ActiveProperties;
};

/// What a finished match has brought the player.
struct PVPMatchCompleteResponse {
    int TrophyDelta = 0;
    int StarsReceived = 0;
};

}  // namespace QEL::Client::Service

using QEL::Client::Service::MatchReconnectMessage;
using QEL::Client::Service::PlayerInfo;
using QEL::Client::Service::PVPMatchCompleteResponse;
