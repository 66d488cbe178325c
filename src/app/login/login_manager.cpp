/*
 * Keeps a running log of the login and passes each new line to the title screen, until a tick
 * finds the client ready and empties the log.
 */
#include "app/login/login_manager.h"

#include "client/client_manager.h"
#include "client/data/localization/localize.h"

void LoginManager::Login(UpdateTitleText func)
{
    // Stored before the first line is logged, or the title would miss it.
    _titleTextCallback = std::move(func);
    AppendLog(Localize("ID_SET_1_STEP_11"));
    ClientManager::Instance()->Connect();
}

void LoginManager::AppendLog(const std::string& line)
{
    _log += "\n" + line;
    if (_titleTextCallback)
        _titleTextCallback(line);
}

void LoginManager::Tick()
{
    if (ClientManager::Instance()->IsClientReady())
        _log.clear();
}
