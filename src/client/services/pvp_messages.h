#pragma once

#include "client/services/pvp_records.h"

// What passes between the peers and the server while a match runs.

namespace QEL::Client::Service {

/// Every message names its match, and some say no more than that.
struct MatchMessage {
    static void Describe(base::Type<MatchMessage>& type);

    std::string match_id;
};

using CheckConnectionMessage = MatchMessage;
using ConnectionVerifiedMessage = MatchMessage;
using OppDisconnectMessage = MatchMessage;
using OppReconnectMessage = MatchMessage;
using OppLeftMessage = MatchMessage;

/// Both players are ready. Only the seed is used.
struct StartGameMessage : MatchMessage {
    static void Describe(base::Type<StartGameMessage>& type);

    int seed = 0;
    List<Ptr<OutputData>> Output;
    List<Ptr<EquippedAbilityData>> EquippedAbilities;
    List<Ptr<EmpoweredAbilityData>> EmpoweredAbilities;
    List<Ptr<ActivePropertyData>> ActiveProperties;
    int LastTurnCount = 0;
    int LastTurnIndex = 0;
    List<int> ActorTurnCounts;
};

/// A lead's move. The lists are for the server, which hands the latest to a player who rejoins.
struct PVPAction : MatchMessage {
    static void Describe(base::Type<PVPAction>& type);

    std::string ToString() const;

    std::string action_id;  ///< An ability's id, "stunned" or "timedout".
    int pos_index = 0;  ///< Despite its name, the actor's `UniqueGameID`.
    int target = 0;  ///< The target's, or -1.
    int TurnCount = 0;
    int TurnIndex = -1;
    List<Ptr<OutputData>> Output;
    List<Ptr<EquippedAbilityData>> EquippedAbilities;
    List<Ptr<EmpoweredAbilityData>> EmpoweredAbilities;
    List<Ptr<ActivePropertyData>> ActiveProperties;
    bool RelinquishControl = false;
    int SourceUniqueID = 0;
};

struct PlayerEmoteMessage : MatchMessage {
    static void Describe(base::Type<PlayerEmoteMessage>& type);

    std::string id;
};

struct TargetMessage : MatchMessage {
    static void Describe(base::Type<TargetMessage>& type);

    int target = 0;  ///< A `UniqueGameID`.
};

/// The peers' battles no longer agree. The outputs are not used.
struct DesyncMessage : MatchMessage {
    static void Describe(base::Type<DesyncMessage>& type);

    List<Ptr<OutputData>> Output;
};

using ResyncMessage = DesyncMessage;

}  // namespace QEL::Client::Service
