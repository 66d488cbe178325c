/*
 * Names the manager's scene object, keeps the list of subsystems, and works out the current server
 * time from the last timestamp received.
 */
#include "base/clock.h"
#include "base/not_built.h"
#include "client/client_error_manager.h"
#include "client/client_listener.h"
#include "client/client_manager.h"
#include "client/telemetry_manager.h"
#include "platform/storage/settings.h"

namespace QEL::Client {

void ClientManager::OnCreated()
{
    Object()->SetName("ClientManager");
}

void ClientManager::OnEnabled() {}
void ClientManager::Tick() {}
void ClientManager::OnDisabled() {}
void ClientManager::OnDestroyed() {}
void ClientManager::OnApplicationPause(bool) {}

void ClientManager::RegisterSubsystem(const Ref<ClientListener>& listener)
{
    // Registering the same listener twice leaves one entry, so a single UnRegisterSubsystem is
    // enough to take it out.
    subSystems.AddUnique(listener);
}

void ClientManager::UnRegisterSubsystem(const Ref<ClientListener>& listener)
{
    subSystems.Remove(listener);
}

double ClientManager::GetUTCTime() const
{
    // The server's timestamp plus the local time passed since it arrived: with _serverTs 1000,
    // taken when the clock read 50, a clock at 53 gives 1003.
    return _serverTs + (base::Clock::Seconds() - _deltaTs);
}

std::string ClientManager::Platform()
{
    return platform::Settings::GetString("app.platform");
}

void ClientManager::AppendLoginLog(const std::string&)
{
    NOT_BUILT();
}

void ClientManager::DownloadLocalization(std::string_view, std::function<void()> callback)
{
    NOT_BUILT();
    callback();
}

void ClientErrorManager::HandleFatalError(const std::string&)
{
    NOT_BUILT();
    FatalErrorActive = true;
}

}  // namespace QEL::Client

void TelemetryManager::Send(RedshiftAnalytics)
{
    NOT_BUILT();
}
