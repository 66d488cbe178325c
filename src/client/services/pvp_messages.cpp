/*
 * Ties the members of the match messages to named fields, which lets generic code reach them by
 * name. `MatchMessage` describes the match id once, and the other types take it in through `Base`
 * before they add their own. `PVPService::Listen` passes a push on only when that id is set and
 * equals the current match's.
 */
#include "client/services/pvp_messages.h"

#include "base/format.h"
#include "base/type.h"
#include "battle/rules/outputs/output_data.h"
#include "client/services/active_property_data.h"

namespace QEL::Client::Service {

// Also serves the messages that are mere aliases of this type, such as `OppLeftMessage`; only the
// event name tells those apart.
void MatchMessage::Describe(base::Type<MatchMessage>& type)
{
    type.Field("match_id", &MatchMessage::match_id);
}

void StartGameMessage::Describe(base::Type<StartGameMessage>& type)
{
    type.Base<MatchMessage>()
        .Field("seed", &StartGameMessage::seed)
        .Field("output", &StartGameMessage::Output)
        .Field("equipped_abilities", &StartGameMessage::EquippedAbilities)
        .Field("empowered_abilities", &StartGameMessage::EmpoweredAbilities)
        .Field("active_properties", &StartGameMessage::ActiveProperties)
        .Field("last_turn_count", &StartGameMessage::LastTurnCount)
        .Field("last_turn_index", &StartGameMessage::LastTurnIndex)
        .Field("actor_turn_counts", &StartGameMessage::ActorTurnCounts);
}

void PVPAction::Describe(base::Type<PVPAction>& type)
{
    // The ability lists go by shorter names here than in `StartGameMessage`: "equipped" against
    // "equipped_abilities". The two sets are not interchangeable.
    type.Base<MatchMessage>()
        .Field("action_id", &PVPAction::action_id)
        .Field("pos_index", &PVPAction::pos_index)
        .Field("target", &PVPAction::target)
        .Field("turn_count", &PVPAction::TurnCount)
        .Field("turn_index", &PVPAction::TurnIndex)
        .Field("output", &PVPAction::Output)
        .Field("equipped", &PVPAction::EquippedAbilities)
        .Field("empowered", &PVPAction::EmpoweredAbilities)
        .Field("active_properties", &PVPAction::ActiveProperties)
        .Field("relinquish_control", &PVPAction::RelinquishControl)
        .Field("srcUid", &PVPAction::SourceUniqueID);
}

std::string PVPAction::ToString() const
{
    // The two literals join into one, so the numbering runs on from {4} to {5}. Placeholders
    // follow the argument order, which puts `TurnIndex` last, as {7}.
    return Format("[PVPAction: match_id={0}, action_id={1}, pos_index={2}, target={3}, TurnCount={4}, "
                  "RelinquishControl={5}, SourceUniqueID={6}, TurnIndex={7}]",
        match_id, action_id, pos_index, target, TurnCount, RelinquishControl, SourceUniqueID, TurnIndex);
}

void PlayerEmoteMessage::Describe(base::Type<PlayerEmoteMessage>& type)
{
    type.Base<MatchMessage>().Field("id", &PlayerEmoteMessage::id);
}

void TargetMessage::Describe(base::Type<TargetMessage>& type)
{
    type.Base<MatchMessage>().Field("target", &TargetMessage::target);
}

// `ResyncMessage` is an alias of this type, so a field added here joins both messages.
void DesyncMessage::Describe(base::Type<DesyncMessage>& type)
{
    type.Base<MatchMessage>().Field("output", &DesyncMessage::Output);
}

}  // namespace QEL::Client::Service
