/*
 * Runs a match search from one button: it opens the search window, sends the request itself and,
 * once a match arrives, moves on to the battle. The versus screen and the battle mode are given
 * the same data object.
 */
#include "ui/screens/social/match/pvp_controller.h"

#include "app/modes/battle_mode.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/heroes/character.h"
#include "core/debug.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/social/match/pvp_find_opponent_controller.h"
#include "ui/screens/social/match/pvp_vs_controller.h"

#include <fmt/ranges.h>

namespace UI {

namespace CM = ConstantsManager::CM;

void PVPController::Describe(base::Type<PVPController>& type)
{
    type.Base<WindowController>().Method("OnFindMatch", &PVPController::OnFindMatch);
}

void PVPController::OnFindMatch()
{
    // The window is opened without its `Init`, which would send a match request of its own besides
    // the one below. The reference is kept so that `OnMatchFound` can close it.
    _findWindow = WindowsManager::Open<PVPFindOpponentController>(CM::PVP_FINDING_PRFAB, UILayer::POPUP);
    ClientManager::Instance()->PVPService()->SendMatchRequest(
        WhileAlive(this, [this](Ptr<MatchFoundResponse> match, Ptr<ResponseError>) { OnMatchFound(match); }),
        PVPFindOpponentController::LineUp());
}

void PVPController::OnMatchFound(const Ptr<MatchFoundResponse>& match)
{
    if (_findWindow)
        _findWindow->Close();
    // The second argument is the training flag; a match from this button doesn't count as
    // training.
    const Ptr<BattleModeData> data = BattleMode::CreateModeDataFromMatch(match, false);
    data->PvpInfo = {};

    const auto opponents = match->opponent->characters.Map([](const auto& fighter) { return fighter->ID; });
    QEL::Debug::Log(fmt::format("Opponents: {}", fmt::join(opponents, ", ")));
    // The versus screen is opened and filled before the mode is switched.
    WindowsManager::Open<PVPVSController>(CM::PVP_VS_SCREEN_TEMPLATE, UILayer::CRITICAL)->Init(data);
    GameModeManager::Instance()->SetMode(GameModeType::BattleMode, data);
}

}  // namespace UI
