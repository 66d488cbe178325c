#pragma once

#include "client/data/tables/battle/character_data.h"

namespace engine {
class Sprite;
}

/// What all the widgets of a hero show alike.
namespace UI::HeroLooks {

/// Heroes have no rarity of their own, and are shown with the highest.
inline constexpr int Rarity = 5;

Ptr<engine::Sprite> AffinityIcon(const CharacterData& data);

}  // namespace UI::HeroLooks
