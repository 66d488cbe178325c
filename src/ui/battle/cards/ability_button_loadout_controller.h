#pragma once

#include "ui/battle/cards/ability_button_view.h"

namespace UI {

/// A card of the loadout tray.
class AbilityButtonLoadoutController : public AbilityButtonView {};

}  // namespace UI

using UI::AbilityButtonLoadoutController;
