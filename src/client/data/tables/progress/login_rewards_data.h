#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/key_value.h"

namespace QEL::Client::Gamedata {

/// One day of the login calendar.
struct DailyLoginRewardsData {
    static void Describe(base::Type<DailyLoginRewardsData>& type);

    int Day = 0;
    KeyValueList Rewards;
    bool IsMilestoneReward = false;
};

/// The login calendar.
class DailyLoginRewardsDataWrapper : public BaseGameData<DailyLoginRewardsData, int> {
public:
    Ptr<DailyLoginRewardsData> GetRewardDataForDay(int day) const { return FindByPK(day); }
};

/// A reward for a total of login days.
struct LoginBonusRewardsData {
    static void Describe(base::Type<LoginBonusRewardsData>& type);

    int RequiredDays = 0;
    KeyValueList Rewards;
};

/// The rewards for login totals.
class LoginBonusRewardsDataWrapper : public BaseGameData<LoginBonusRewardsData, int> {
public:
    Ptr<LoginBonusRewardsData> GetBonusRewardForCount(int days) const;
    /// The first row that needs more days, so the table should rise.
    Ptr<LoginBonusRewardsData> GetNextBonusReward(int days) const;
    /// The one that is due, unless it has been claimed; or else the next.
    Ptr<LoginBonusRewardsData> GetCurrentBonusReward(int days, bool claimed) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::DailyLoginRewardsData;
using QEL::Client::Gamedata::LoginBonusRewardsData;
