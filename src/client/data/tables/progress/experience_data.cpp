/*
 * Turns a level and its experience points into a fraction, for heroes and players alike. The
 * lookup takes the row of the next level, since that row holds the points needed to reach it.
 */
#include "client/data/tables/progress/experience_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

namespace {

float ProgressTowards(const Ptr<ExperienceData>& next, int xp)
{
    // No next row means the top level, and a requirement of 0 would divide by zero, so both count
    // as full.
    if (!next || next->XpReq == 0)
        return 1;
    // With 200 required, 50 gives 0.25 and 250 is capped at 1.
    return std::min(static_cast<float>(xp) / static_cast<float>(next->XpReq), 1.0f);
}

}  // namespace

void ExperienceData::Describe(base::Type<ExperienceData>& type)
{
    type.Field("level", &ExperienceData::Level)
        .Field("exp_req", &ExperienceData::XpReq)
        .Field("exp_tot", &ExperienceData::XpTot);
}

void PlayerExperienceData::Describe(base::Type<PlayerExperienceData>& type)
{
    type.Base<ExperienceData>()
        .Field("e_pve_max", &PlayerExperienceData::MaxPVEEnergy)
        .Field("rewards", &PlayerExperienceData::LevelUpRewards)
        .Field("unlock", &PlayerExperienceData::UnlockIDs);
}

float ExperienceDataWrapper::CompletedLevelPercentage(int level, int xp) const
{
    return ProgressTowards(FindByPK(level + 1), xp);
}

float PlayerExperienceDataWrapper::CompletedLevelPercentage(int level, int xp) const
{
    return ProgressTowards(FindByPK(level + 1), xp);
}

}  // namespace QEL::Client::Gamedata
