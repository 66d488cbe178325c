#pragma once

#include "ui/battle/cards/ability_card_view.h"

namespace UI {

/// A card that opens its popup when it is tapped.
class AbilityCardButton : public AbilityCardView {};

}  // namespace UI

using UI::AbilityCardButton;
