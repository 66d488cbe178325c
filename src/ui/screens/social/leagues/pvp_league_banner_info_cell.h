#pragma once

#include "client/data/tables/social/pvp_league_data.h"
#include "ui/framework/widgets/scrolling/scroll_view_cell.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class UnlocksScrollviewController;

/// One league's banner: its emblem, the trophies that lead into it and the companions that it unlocks.
class PVPLeagueBannerInfoCell : public ScrollViewCell {
public:
    static void Describe(base::Type<PVPLeagueBannerInfoCell>& type);

    void Init(const Ptr<PvpLeagueData>& leagueInfo, bool playersLeague, bool lastLeague);
    void OnClickInfo();

private:
    Ref<SceneObject> _PlayersLeagueLabel;
    Ref<SceneObject> _TrophiesResetLabel;
    Ref<engine::Text> _LeagueNameText;
    Ref<engine::Text> _LeagueTrophiesText;
    Ref<engine::Image> _LeagueIconImg;
    Ref<UnlocksScrollviewController> _UnlocksGrid;
    Ref<engine::Text> _WillNotLoseTrophiesText;
    Ptr<PvpLeagueData> _leagueInfo;
};

}  // namespace UI
