/*
 * Shows what one league gives, copying the numbers of its data row into text slots. The three
 * lists of amounts go through one helper, which pairs slots and amounts by index.
 */
#include "ui/screens/social/leagues/pvp_league_info_popup_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/text.h"
#include "ui/screens/social/leagues/league.h"

namespace UI {
namespace {

// Writes an amount of 20 as "x20". The shorter list sets the end: with four slots and three
// amounts the fourth slot keeps the text it had, and amounts beyond the last slot are not shown. A
// null slot is passed over without shifting the amounts after it.
void ShowAmounts(const List<Ref<engine::Text>>& slots, const List<int>& amounts)
{
    for (int i = 0; i < std::min(slots.Count(), amounts.Count()); ++i) {
        if (slots[i])
            slots[i]->SetText("x" + std::to_string(amounts[i]));
    }
}

}  // namespace

void PVPLeagueInfoPopupController::Describe(base::Type<PVPLeagueInfoPopupController>& type)
{
    type.Base<WindowController>()
        .Field("_LeagueNameText", &PVPLeagueInfoPopupController::_LeagueNameText)
        .Field("_RequestsTitleText", &PVPLeagueInfoPopupController::_RequestsTitleText)
        .Field("_BattleChestRewards", &PVPLeagueInfoPopupController::_BattleChestRewards)
        .Field("_RequestQuantities", &PVPLeagueInfoPopupController::_RequestQuantities)
        .Field("_DonateQuantities", &PVPLeagueInfoPopupController::_DonateQuantities);
}

void PVPLeagueInfoPopupController::Init(const PvpLeagueData& leagueInfo)
{
    _LeagueNameText->SetText(League::Name(leagueInfo.Number));
    _RequestsTitleText->SetText(base::Format(Localize("ID_17_4_3_REQUESTS"), leagueInfo.GuildRequestHours));
    ShowAmounts(_BattleChestRewards, leagueInfo.BattleRewardsAmounts);
    ShowAmounts(_RequestQuantities, leagueInfo.GuildRequestAmounts);
    ShowAmounts(_DonateQuantities, leagueInfo.GuildDonateAmounts);
}

}  // namespace UI
