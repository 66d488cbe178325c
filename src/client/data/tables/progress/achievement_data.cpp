/*
 * Decides which achievements and quest tasks a player gets to see by holding the table rows
 * against the player's own records. Rows with a reset frequency are left out of the achievement
 * list; quest tasks come from the quest itself and are looked up by id for their prerequisite.
 */
#include "client/data/tables/progress/achievement_data.h"

#include "app/setup.h"
#include "base/type.h"
#include "client/data/consumables.h"
#include "client/data/model/progress/quest.h"

namespace QEL::Client::Gamedata {

namespace {

using Records = AchievementsWrapper::Records;

bool IsPrereqMet(const AchievementData& row, const Records& achievements)
{
    // A prerequisite counts once its record is completed, claimed or not; without a record it is
    // unmet.
    return !row.Prereq
        || achievements.Any([&](const auto& record) { return record->Completed && record->ID == *row.Prereq; });
}

}  // namespace

void AchievementData::Describe(base::Type<AchievementData>& type)
{
    type.Field("id", &AchievementData::Id)
        .Field("prereq", &AchievementData::Prereq)
        .Field("scene", &AchievementData::Scene)
        .Field("title", &AchievementData::Title)
        .Field("desc", &AchievementData::Description)
        .Field("icon", &AchievementData::Icon)
        .Field("reset_freq", &AchievementData::ResetFreq)
        .Field("conditions", &AchievementData::Conditions)
        .Field("rewards", &AchievementData::_rewards)
        .Field("gamecenter_ref", &AchievementData::GameCenterRef)
        .Field("googleplay_ref", &AchievementData::GooglePlayRef);
}

List<Ptr<IConsumable>> AchievementData::Rewards() const
{
    return Consumables::GetRewardConsumables(_rewards);
}

List<Ptr<AchievementData>> AchievementsWrapper::GetAchievements() const
{
    return Items.FindAll([](const auto& row) { return !row->ResetFreq; });
}

Records AchievementsWrapper::GetDisplayAchievements(const Records& achievements) const
{
    Records shown;
    for (const auto& row : GetAchievements()) {
        // The setup switch lifts the prerequisite test here, yet claimed achievements still stay
        // out.
        if (!Setup::ShowAllQuests && !IsPrereqMet(*row, achievements))
            continue;
        const auto record = achievements.Find([&](const auto& other) { return other->ID == row->Id; });
        if (!record) {
            // Without a record from the player, a new one with a total of 1 fills the place; it is
            // not added to the player's records.
            shown.Add(New<Achievement>(Achievement{.ID = row->Id, .Total = 1}));
        } else if (!record->Claimed) {
            // Writes through the pointer, so the caller's record changes too.
            if (record->Completed)
                record->Progress = record->Total;
            shown.Add(record);
        }
    }
    return shown;
}

Records AchievementsWrapper::GetDisplayDailyQuests(const Ptr<Quest>& quest, const Records& achievements) const
{
    return quest->Achievements.FindAll([&](const auto& task) {
        const auto row = FindByPK(task->ID);
        // A task without a table row has no known prerequisite and is shown until claimed.
        return !task->Claimed && (!row || IsPrereqMet(*row, achievements));
    });
}

}  // namespace QEL::Client::Gamedata
