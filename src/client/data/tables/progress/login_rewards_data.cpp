/*
 * Binds the login calendar and the bonus rows, and picks the bonus for a number of login days. The
 * current bonus is an exact match if one is due, or else the next higher row; past the last row
 * the result is null.
 */
#include "client/data/tables/progress/login_rewards_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void DailyLoginRewardsData::Describe(base::Type<DailyLoginRewardsData>& type)
{
    type.Field("day", &DailyLoginRewardsData::Day)
        .Field("daily_reward", &DailyLoginRewardsData::Rewards)
        .Field("milestone_reward", &DailyLoginRewardsData::IsMilestoneReward);
}

void LoginBonusRewardsData::Describe(base::Type<LoginBonusRewardsData>& type)
{
    type.Field("required_days", &LoginBonusRewardsData::RequiredDays)
        .Field("login_bonus", &LoginBonusRewardsData::Rewards);
}

Ptr<LoginBonusRewardsData> LoginBonusRewardsDataWrapper::GetBonusRewardForCount(int days) const
{
    return Items.Find([days](const auto& row) { return row->RequiredDays == days; });
}

Ptr<LoginBonusRewardsData> LoginBonusRewardsDataWrapper::GetNextBonusReward(int days) const
{
    return Items.Find([days](const auto& row) { return row->RequiredDays > days; });
}

Ptr<LoginBonusRewardsData> LoginBonusRewardsDataWrapper::GetCurrentBonusReward(int days, bool claimed) const
{
    const auto due = claimed ? nullptr : GetBonusRewardForCount(days);
    // With rows for 5 and 10 days, day 5 gives the first row while unclaimed and the second once
    // claimed; day 7 gives the second either way.
    return due ? due : GetNextBonusReward(days);
}

}  // namespace QEL::Client::Gamedata
