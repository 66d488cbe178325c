#pragma once

#include "ui/battle/cards/ability_base.h"

namespace UI {

/// A card in the form of a button.
class AbilityButtonView : public AbilityBase {};

}  // namespace UI

using UI::AbilityButtonView;
