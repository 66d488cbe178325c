#pragma once

#include <optional>

#include "battle/flow/battle_events.h"
#include "battle/rules/logic/condition.h"
#include "client/data/tables/social/pvp_emotes_data.h"

/// One rule by which a computer opponent answers an event with an emote. Its pauses are on the device's clock, which
/// a faster battle does not hurry.
class EmoteAIAction {
public:
    /// False for a row that is missing, or whose condition cannot be read.
    [[nodiscard]] bool Init(const Ptr<PVPEmotesAIData>& data);

    std::string ActionID() const { return _data ? _data->ActionID : "ERROR"; }
    bool CanActivate(const BattleManagerEventArgs& args) const;
    bool IsTargetType(const Ref<ActorController>& actor) const;
    /// The weights are percentages, and what they leave of 100 is the chance of an empty id.
    std::string GetRandomEmote() const;
    /// Shows the emote after one of the rule's delays, or at once when it has none.
    void Activate(const std::string& emoteId);

    float LastDelay = 0;

private:
    Ptr<PVPEmotesAIData> _data;
    Ptr<ZANTHLogic::Condition> _condition;
    std::optional<double> _lastActivation;  ///< When its last emote showed, or will.
};
