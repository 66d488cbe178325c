#pragma once

#include "ui/battle/cards/ability_button_view.h"

namespace UI {

/// A card of the battle tray.
class AbilityButtonBattleController : public AbilityButtonView {};

}  // namespace UI

using UI::AbilityButtonBattleController;
