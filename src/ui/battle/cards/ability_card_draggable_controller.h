#pragma once

#include "ui/battle/cards/ability_card_button.h"

namespace UI {

/// A card of the spellbook, which can be dragged onto the loadout.
class AbilityCardDraggableController : public AbilityCardButton {};

}  // namespace UI

using UI::AbilityCardDraggableController;
