#pragma once

#include "base/enum.h"

namespace UI {

enum class FXEventType { BUTTON_DOWN, BUTTON_UP, PLAY };
DESCRIBE_ENUM(FXEventType, BUTTON_DOWN, BUTTON_UP, PLAY);

/// What flies across the screen to its counter.
enum class FXFlyingType { NONE, ESSENCE, EMERALDS, ENERGY, PLAYER_XP, GENERIC };
DESCRIBE_ENUM(FXFlyingType, NONE, ESSENCE, EMERALDS, ENERGY, PLAYER_XP, GENERIC);

}  // namespace UI
