#include "client/services/pvp_service.h"

#include "base/not_built.h"

namespace QEL::Client::Service {

void PVPService::SendAction(const std::string& actionID, int sourcePos, int targetPos)
{
    NOT_BUILT();
}

}  // namespace QEL::Client::Service
