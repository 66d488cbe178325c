#pragma once

#include "client/data/comparison_types.h"
#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/key_value.h"

namespace engine {
class SceneObject;
}

namespace QEL::Client::Gamedata {

/// An emote, and what each hero says with it.
struct PvPEmotesData {
    static void Describe(base::Type<PvPEmotesData>& type);

    std::string GetButtonName() const;
    /// Empty for a hero without a line.
    std::string GetHeroEmote(std::string_view hero) const;
    /// A new copy of the hero's picture for this emote, or none.
    Ref<engine::SceneObject> GetEmoteTemplate(std::string_view hero) const;

    std::string ID;
    bool IsEmote = false;
    float EmoteTime = 0;
    std::string _buttonLocID;
    KeyValueList _heroLocIDs;  ///< Hero ids with text ids.
};

/// When a computer opponent answers with an emote. Times are in seconds.
struct PVPEmotesAIData {
    static void Describe(base::Type<PVPEmotesAIData>& type);

    std::string ActionID;
    std::string Event;
    float Interval = 10;
    List<float> Delay;
    List<std::string> ConditionTargets;
    std::string ConditionVariable;
    std::string ConditionOperator;
    std::string ConditionValue;
    KeyValueList ResponseEmotes;  ///< Emote ids with weights.
    ZANTHLogic::ComparisonTypes ConditionType = ZANTHLogic::ComparisonTypes::STRING;
};

class PvPEmotesWrapper : public BaseGameData<PvPEmotesData> {};
class PVPEmotesAIWrapper : public BaseGameData<PVPEmotesAIData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::PVPEmotesAIData;
using QEL::Client::Gamedata::PvPEmotesData;
