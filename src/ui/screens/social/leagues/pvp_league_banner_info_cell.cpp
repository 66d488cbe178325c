/*
 * Fills one banner of the league list and opens the details of its league on request. The data row
 * handed to the cell is kept, because the info button needs it long after the texts and the emblem
 * are set. The grid of unlocked companions gets its cards from the same row.
 */
#include "ui/screens/social/leagues/pvp_league_banner_info_cell.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/screens/social/leagues/league.h"
#include "ui/screens/social/leagues/pvp_league_info_popup_controller.h"
#include "ui/screens/social/leagues/unlocks_scrollview_controller.h"

using namespace ConstantsManager;

namespace UI {

void PVPLeagueBannerInfoCell::Describe(base::Type<PVPLeagueBannerInfoCell>& type)
{
    type.Base<ScrollViewCell>()
        .Field("_PlayersLeagueLabel", &PVPLeagueBannerInfoCell::_PlayersLeagueLabel)
        .Field("_TrophiesResetLabel", &PVPLeagueBannerInfoCell::_TrophiesResetLabel)
        .Field("_LeagueNameText", &PVPLeagueBannerInfoCell::_LeagueNameText)
        .Field("_LeagueTrophiesText", &PVPLeagueBannerInfoCell::_LeagueTrophiesText)
        .Field("_LeagueIconImg", &PVPLeagueBannerInfoCell::_LeagueIconImg)
        .Field("_UnlocksGrid", &PVPLeagueBannerInfoCell::_UnlocksGrid)
        .OptionalField("_WillNotLoseTrophiesText", &PVPLeagueBannerInfoCell::_WillNotLoseTrophiesText)
        .Method("OnClickInfo", &PVPLeagueBannerInfoCell::OnClickInfo);
}

// Sets both labels and the optional note on each call, on or off, so that nothing of a league
// shown earlier in the same cell stays behind. It must run before `OnClickInfo`, which reads the
// stored row.
void PVPLeagueBannerInfoCell::Init(const Ptr<PvpLeagueData>& leagueInfo, bool playersLeague, bool lastLeague)
{
    _leagueInfo = leagueInfo;
    _LeagueNameText->SetText(League::Name(leagueInfo->Number));
    _LeagueTrophiesText->SetText(std::to_string(leagueInfo->TrophiesForPromo));
    // The note is an optional field, hence the test; it shows for league 1 alone.
    if (_WillNotLoseTrophiesText)
        _WillNotLoseTrophiesText->Object()->SetActive(leagueInfo->Number == 1);
    _LeagueIconImg->SetSprite(League::Icon(leagueInfo->Number));
    _UnlocksGrid->Init(UnlocksScrollviewController::UnlockedBy(*leagueInfo));
    _PlayersLeagueLabel->SetActive(playersLeague);
    _TrophiesResetLabel->SetActive(lastLeague);
}

void PVPLeagueBannerInfoCell::OnClickInfo()
{
    WindowsManager::Open<PVPLeagueInfoPopupController>(CM::PVP_LEAGUE_INFO_POPUP_TEMPLATE, UILayer::POPUP)
        ->Init(*_leagueInfo);
}

}  // namespace UI
