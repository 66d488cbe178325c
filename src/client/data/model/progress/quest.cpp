/*
 * Binds achievements and quests to their wire names; a quest's tasks are Achievement records, each
 * of which finds its static row by id.
 */
#include "client/data/model/progress/quest.h"

#include "base/type.h"
#include "client/data/tables/progress/achievement_data.h"

namespace QEL::Client::Model {

void Achievement::Describe(base::Type<Achievement>& type)
{
    type.Field("id", &Achievement::ID)
        .Field("completed", &Achievement::Completed)
        .Field("progress", &Achievement::Progress)
        .Field("total", &Achievement::Total)
        .Field("claimed", &Achievement::Claimed);
}

Ptr<AchievementData> Achievement::GetAchievementData() const
{
    // Looked up on each call, so the result follows the tables that are loaded at that moment.
    return Tables()->Achievements->FindByPK(ID);
}

void Quest::Describe(base::Type<Quest>& type)
{
    type.Field("type", &Quest::Type).Field("e_at", &Quest::ExpiresAt).Field("items", &Quest::Achievements);
}

}  // namespace QEL::Client::Model
