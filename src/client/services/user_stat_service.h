#pragma once

#include "client/data/model/account/user_stat.h"
#include "client/response_error.h"

namespace QEL::Client::Service {

/// Fetches the player's statistics.
class UserStatService {
public:
    void UpdateStats(Completion<Ptr<UserStat>> done);
};

}  // namespace QEL::Client::Service
