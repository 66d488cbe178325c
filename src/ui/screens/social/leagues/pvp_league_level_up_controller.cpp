/*
 * Announces the league that the current player's stats hold, along with the companions it unlocks.
 * The caller's callback is kept until the window closes, and then runs at most once.
 */
#include "ui/screens/social/leagues/pvp_league_level_up_controller.h"

#include "base/type.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/screens/social/leagues/league.h"
#include "ui/screens/social/leagues/unlocks_scrollview_controller.h"

namespace UI {

void PVPLeagueLevelUpController::Describe(base::Type<PVPLeagueLevelUpController>& type)
{
    type.Base<WindowController>()
        .OptionalField("LeagueText", &PVPLeagueLevelUpController::LeagueText)
        .OptionalField("LeagueIcon", &PVPLeagueLevelUpController::LeagueIcon)
        .Field("UnlocksScrollView", &PVPLeagueLevelUpController::UnlocksScrollView)
        .Method("OnClose", &PVPLeagueLevelUpController::Close);
}

void PVPLeagueLevelUpController::Init(Action onClose)
{
    _onClose = std::move(onClose);
    const int league = CurrentPlayer::Stat()->League;
    if (LeagueIcon)
        LeagueIcon->SetSprite(League::Icon(league));
    if (LeagueText)
        LeagueText->SetText(League::Name(league));
    // League 3 is looked up under the key "pvp_league_3". Without such a row the list of unlocks
    // is not filled, while the name and the emblem still show.
    if (const Ptr<PvpLeagueData> row = Tables()->PvpLeaguesData->FindByPK("pvp_league_" + std::to_string(league)))
        UnlocksScrollView->Init(UnlocksScrollviewController::UnlockedBy(*row));
}

// The callback is taken out of its field before it runs, so a second call finds it empty and goes
// straight on to the base class.
void PVPLeagueLevelUpController::Close()
{
    if (const Action onClose = std::exchange(_onClose, nullptr))
        onClose();
    WindowController::Close();
}

}  // namespace UI
