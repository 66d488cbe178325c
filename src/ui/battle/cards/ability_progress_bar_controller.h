#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The bar of a card's duplicates.
class AbilityProgressBarController : public Component {};

}  // namespace UI

using UI::AbilityProgressBarController;
