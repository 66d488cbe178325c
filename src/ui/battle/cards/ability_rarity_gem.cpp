/*
 * Colours the glow and picks the gem sprite for a rarity, and switches the two on or off. Either
 * image may be absent, so each is tested before use.
 */
#include "ui/battle/cards/ability_rarity_gem.h"

#include "base/type.h"
#include "engine/ui/image.h"
#include "ui/battle/cards/card_art.h"
#include "ui/framework/widgets/display/ui_colors_helper.h"

namespace UI {

void AbilityRarityGem::Describe(base::Type<AbilityRarityGem>& type)
{
    type.Base<Component>()
        .OptionalField("GemGlow", &AbilityRarityGem::GemGlow)
        .OptionalField("GemIcon", &AbilityRarityGem::GemIcon);
}

void AbilityRarityGem::Init(int rarity)
{
    if (GemGlow)
        GemGlow->SetColor(UIColorsHelper::GetRarityColor(rarity));
    // When no sprite is found for the rarity, the icon keeps the one it has.
    if (const Ptr<engine::Sprite> gem = CardArt::RarityGem(rarity); gem && GemIcon)
        GemIcon->SetSprite(gem);
}

void AbilityRarityGem::ToggleGlow(bool state)
{
    if (GemGlow)
        GemGlow->Object()->SetActive(state);
}

void AbilityRarityGem::SetState(bool state)
{
    ToggleGlow(state);
    if (GemIcon)
        GemIcon->Object()->SetActive(state);
}

}  // namespace UI
