#include "ui/screens/campaign/event/rodevov_erez_main_controller.h"

#include "base/not_built.h"
#include "base/type.h"

namespace UI {

REGISTER_TYPE(RodevovErezMainController);

void RodevovErezMainController::Init(const Ptr<EventCampaignModeConfig>&)
{
    NOT_BUILT();
}

}  // namespace UI
