/*
 * Builds sprites and text from names, paths and numbers; where a picture or gem fails to load, a
 * second load with a fixed name takes its place.
 */
#include "ui/battle/cards/card_art.h"

#include "base/format.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "engine/ui/art/sprite.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI::CardArt {

Ptr<engine::Sprite> Named(std::string_view name)
{
    return UIManager::LoadSprite(ConstantsManager::CM::CARD_DIR + std::string(name));
}

Ptr<engine::Sprite> Picture(std::string_view iconPath)
{
    // The result is null only when the placeholder cannot be loaded either.
    const Ptr<engine::Sprite> picture = UIManager::LoadSprite(iconPath, true);
    return picture ? picture : UIManager::LoadSprite("AbilityIcons_Bundle/placeholder_ability_1", true);
}

Ptr<engine::Sprite> RarityGem(int rarity)
{
    // The zero is part of the pattern, so rarity 3 asks for "icon_rarity_03".
    const Ptr<engine::Sprite> gem = Named(Format("icon_rarity_0{0}", rarity));
    return gem ? gem : Named("icon_rarity_01");
}

std::string LevelCaption(int level)
{
    return Format(Localize("ID_GLOBAL_LEVEL_NUM"), level);
}

}  // namespace UI::CardArt
