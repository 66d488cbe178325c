/*
 * Forwards each question about the session to the client manager; `Level` reads through the stat
 * record, so it needs a login first.
 */
#include "client/data/model/current_player.h"

#include "client/client_manager.h"
#include "client/data/model/account/user_stat.h"

namespace QEL::Client::Model::CurrentPlayer {

Ptr<UserStat> Stat()
{
    return ClientManager::Instance()->UserStat();
}

int Level()
{
    return Stat()->Level;
}

double ServerTime()
{
    return ClientManager::Instance()->GetUTCTime();
}

}  // namespace QEL::Client::Model::CurrentPlayer
