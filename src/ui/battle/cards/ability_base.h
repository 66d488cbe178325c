#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The base of every card widget.
class AbilityBase : public Component {};

}  // namespace UI

using UI::AbilityBase;
