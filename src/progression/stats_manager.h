#pragma once

#include "client/client_listener.h"
#include "client/data/model/account/user_stat.h"

/// Holds the statistics that it was last given. The current ones are `ClientManager::UserStat`.
class StatsManager : public Singleton<StatsManager, ClientListener> {
public:
    Ptr<UserStat> Stat() const { return _userStat; }
    void OnStatsUpdate(Ptr<UserStat> userStat) { _userStat = std::move(userStat); }

private:
    Ptr<UserStat> _userStat;
};
