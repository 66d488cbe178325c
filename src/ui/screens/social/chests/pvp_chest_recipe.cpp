/*
 * Splits an item id at its last underscore: "pvp_chest_gold_2" gives RankId "pvp_chest_gold",
 * which completes the icon's path, and League "2", which fills the localized label.
 */
#include "ui/screens/social/chests/pvp_chest_recipe.h"

#include "base/format.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

PVPChestRecipe::PVPChestRecipe(const std::string& recipeName)
{
    const size_t split = recipeName.rfind('_');
    // Without an underscore `split` is npos, so the whole id lands here and League stays empty.
    RankId = recipeName.substr(0, split);
    if (split != std::string::npos)
        League = recipeName.substr(split + 1);
}

Ptr<engine::Sprite> PVPChestRecipe::Icon() const
{
    return UIManager::LoadSprite(ConstantsManager::CM::PVP_ICONS_DIR + RankId);
}

std::string PVPChestRecipe::LeagueName() const
{
    return Format(Localize("ID_17_LEAGUE"), League);
}

}  // namespace UI
