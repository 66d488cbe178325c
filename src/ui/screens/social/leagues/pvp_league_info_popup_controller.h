#pragma once

#include "client/data/tables/social/pvp_league_data.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Text;
}

namespace UI {

/// What a league is worth: the cards in its chests, and those that a guild member may ask for and give.
class PVPLeagueInfoPopupController : public WindowController {
public:
    static void Describe(base::Type<PVPLeagueInfoPopupController>& type);

    void Init(const PvpLeagueData& leagueInfo);

private:
    Ref<engine::Text> _LeagueNameText;
    Ref<engine::Text> _RequestsTitleText;
    List<Ref<engine::Text>> _BattleChestRewards;
    List<Ref<engine::Text>> _RequestQuantities;
    List<Ref<engine::Text>> _DonateQuantities;
};

}  // namespace UI
