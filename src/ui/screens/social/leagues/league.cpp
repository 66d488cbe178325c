/*
 * Turns a league's number into the emblem and the name that the screens show for it. It keeps no
 * state, so each call loads and formats afresh.
 */
#include "ui/screens/social/leagues/league.h"

#include "base/format.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI::League {

namespace CM = ConstantsManager::CM;

Ptr<engine::Sprite> Icon(int league)
{
    const auto icon
        = UIManager::LoadSprite(Format("{0}{1}{2}", CM::PVP_LEAGUE_ICONS_DIR, CM::PVP_LEAGUE_ICON_PREFIX, league));
    // A number without a sprite of its own falls back to the placeholder.
    return icon ? icon : UIManager::LoadSprite(CM::PVP_LEAGUE_ICON_PLACEHOLDER);
}

std::string Name(int league)
{
    return Format(Localize("ID_17_LEAGUE"), league);
}

}  // namespace UI::League
