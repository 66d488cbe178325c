#include "client/services/pvp_service.h"

#include "base/not_built.h"

namespace QEL::Client::Service {

void PVPService::SendAction(const std::string& actionID, int sourcePos, int targetPos)
{
    NOT_BUILT();
}

void PVPService::SendTargetChange(int target)
{
    NOT_BUILT();
}

void PVPService::SendMatchReady()
{
    NOT_BUILT();
}

RoutineHandle PVPService::WaitingForReady(std::function<void()> callback)
{
    NOT_BUILT();
    return {};
}

void PVPService::StartTurnTimer()
{
    NOT_BUILT();
}

void PVPService::StopTurnTimer()
{
    NOT_BUILT();
}

void PVPService::SendMatchComplete(int result, int stars, Completion<Ptr<PVPMatchCompleteResponse>> callback)
{
    NOT_BUILT();
    callback({}, {});
}

void PVPService::SendMatchReconnect(std::function<void(Ptr<MatchReconnectMessage>)> callback)
{
    NOT_BUILT();
    callback(nullptr);
}

}  // namespace QEL::Client::Service
