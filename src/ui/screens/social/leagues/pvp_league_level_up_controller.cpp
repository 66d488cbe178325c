#include "ui/screens/social/leagues/pvp_league_level_up_controller.h"

#include "base/not_built.h"

namespace UI {

void PVPLeagueLevelUpController::Init(Action callback)
{
    NOT_BUILT();
    callback();
}

}  // namespace UI
