#include "ui/screens/social/leagues/pvp_leagues_info_controller.h"

#include "base/not_built.h"

namespace UI {

void PVPLeaguesInfoController::Init(bool /*demoted*/, Action callback)
{
    NOT_BUILT();
    if (callback)
        callback();
}

}  // namespace UI
