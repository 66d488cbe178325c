/*
 * Turns a player's level and experience into the state of a progress bar.
 */
#include "ui/screens/hub/home/team_experience.h"

#include "base/format.h"
#include "battle/rules/battle_numbers.h"
#include "client/data/constants/data_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/experience_data.h"

namespace UI {

TeamExperience TeamExperience::Of(const UserStat& stat)
{
    constexpr int DefaultCap = 100;
    const int cap = GameplayUtility::ParseConstant(ConstantsManager::DataConstants::GROWTH_LEVEL_CAP, DefaultCap);
    const int level = stat.Level;
    const int xp = stat.XP;
    const auto levels = Tables()->PlayerExperience;
    // At level 7 with 120 XP, row 8 supplies the requirement; if it asks for 300, the text is
    // "120/300". Without a row 8 the bar is full.
    const Ptr<PlayerExperienceData> next = levels->FindByPK(level + 1);
    if (level == cap || !next)
        return {true, 1, Localize("ID_TOPBAR_MAX_LEVEL")};
    return {false, levels->CompletedLevelPercentage(level, xp), Format("{0}/{1}", xp, next->XpReq)};
}

}  // namespace UI
