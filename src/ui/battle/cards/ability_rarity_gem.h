#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The gem that shows a card's rarity.
class AbilityRarityGem : public Component {};

}  // namespace UI

using UI::AbilityRarityGem;
