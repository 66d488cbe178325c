#pragma once

#include <string>

#include "client/data/model/heroes/i_card.h"

/// The sprites, inline icons and words that stand for a card's properties. Sprite names lie in `CM::CARD_DIR`, and
/// indices in the inline sheet "currency". A value without an icon is an error, and gives "" or -1.
namespace UI::AbilityUIHelper {

std::string GetSpriteNameByAffinityType(GameplayCommon::AffinityTypes affinityType);
/// An attack has the sprite of its affinity.
std::string GetSpriteNameByAbilityType(
    GameplayCommon::AbilityTypes abilityType, GameplayCommon::AffinityTypes affinityType);
/// Empty, and no error, for wind and for none.
std::string GetSpriteNameByElementType(GameplayCommon::ElementTypes elementType);

int GetInlineIconByAffinityType(GameplayCommon::AffinityTypes affinityType);
int GetInlineIconByAbilityType(GameplayCommon::AbilityTypes abilityType, GameplayCommon::AffinityTypes affinityType);
/// The whole rich-text tag.
std::string GetInlineAffinityByClass(GameplayCommon::ClassTypes classType);

std::string GetLocalizedRarity(int rarity, ICardType cardType);

}  // namespace UI::AbilityUIHelper

namespace AbilityUIHelper = UI::AbilityUIHelper;
