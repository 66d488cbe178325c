#pragma once

#include "base/json.h"
#include "client/data/i_consumable.h"
#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/key_value.h"

namespace QEL::Client::Model {
struct Achievement;
struct Quest;
}

namespace QEL::Client::Gamedata {

/// An achievement, or a task of the repeating quests.
struct AchievementData {
    static void Describe(base::Type<AchievementData>& type);

    List<Ptr<IConsumable>> Rewards() const;

    std::string Id;
    std::optional<std::string> Prereq;
    std::string Scene;
    std::string Title;
    std::string Description;
    std::string Icon;
    std::optional<std::string> ResetFreq;  ///< Only quests have one.
    OrderedMap<std::string, base::Json> Conditions;  ///< The server checks these.
    KeyValueList _rewards;
    std::string GameCenterRef;
    std::string GooglePlayRef;
};

/// Achievements and quests, and which of them the player sees.
class AchievementsWrapper : public BaseGameData<AchievementData> {
public:
    using Records = List<Ptr<Model::Achievement>>;

    /// The rows that are not quests.
    List<Ptr<AchievementData>> GetAchievements() const;
    /// What is open or still to be claimed, given the player's records. Fills up the progress of completed ones.
    Records GetDisplayAchievements(const Records& achievements) const;
    Records GetDisplayDailyQuests(const Ptr<Model::Quest>& quest, const Records& achievements) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::AchievementData;
