/*
 * Loads the attack icon whose name ends in the affinity's enum name, so each affinity needs a
 * matching sprite.
 */
#include "ui/battle/heroes/hero_looks.h"

#include "base/format.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI::HeroLooks {

Ptr<engine::Sprite> AffinityIcon(const CharacterData& data)
{
    return UIManager::LoadSprite(Format("UI/CommonIcons/Card/icon_attack_{0}", EnumName(data.AffinityType)));
}

}  // namespace UI::HeroLooks
