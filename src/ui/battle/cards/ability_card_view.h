#pragma once

#include "ui/battle/cards/ability_base.h"

namespace UI {

/// A card at full size.
class AbilityCardView : public AbilityBase {};

}  // namespace UI

using UI::AbilityCardView;
