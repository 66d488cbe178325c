/*
 * Reads the player's level and experience, now or as last stored, and turns them into the fill and
 * label of a bar. The experience table is keyed by the level a row leads to, so level 7 reads row
 * 8.
 */
#include "ui/battle/rewards/team_xp.h"

#include "base/format.h"
#include "battle/rules/battle_numbers.h"
#include "client/data/constants/data_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/progress/experience_data.h"
#include "progression/character_manager.h"

namespace UI {

namespace {

constexpr int DefaultLevelCap = 100;

}  // namespace

TeamXp TeamXp::Current()
{
    return {CurrentPlayer::Stat()->Level, CurrentPlayer::Stat()->XP};
}

std::optional<TeamXp> TeamXp::Previous()
{
    const auto team = CharacterManager::Instance()->GetPreviousTeamConfig();
    if (!team)
        return std::nullopt;
    return TeamXp{team->OldTeamLevel, team->OldTeamXp};
}

bool TeamXp::IsAtCap() const
{
    // The table may end below the configured cap, and a missing next row then counts as the cap.
    return Level >= GameplayUtility::ParseConstant(ConstantsManager::DataConstants::GROWTH_LEVEL_CAP, DefaultLevelCap)
        || !Tables()->PlayerExperience->FindByPK(Level + 1);
}

int TeamXp::Required() const
{
    // The row is used unchecked, so ask `IsAtCap` first, as `Label` does.
    return Tables()->PlayerExperience->FindByPK(Level + 1)->XpReq;
}

float TeamXp::Fill() const
{
    return IsAtCap() ? 1 : Tables()->PlayerExperience->CompletedLevelPercentage(Level, Xp);
}

std::string TeamXp::Label() const
{
    return IsAtCap() ? Localize("ID_TOPBAR_MAX_LEVEL") : Format("{0}/{1}", Xp, Required());
}

}  // namespace UI
