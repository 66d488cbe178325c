/*
 * Requests the statistics and hands `done` just the `stat` member of the response.
 */
#include "client/services/user_stat_service.h"

#include "client/services/service.h"

namespace QEL::Client::Service {

void UserStatService::UpdateStats(Completion<Ptr<UserStat>> done)
{
    At("/stats")->Get(Select(&BaseResponseWrapper::stat, done));
}

}  // namespace QEL::Client::Service
