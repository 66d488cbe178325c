#pragma once

#include "base/enum.h"

namespace UI {

/// The contest that a board ranks: the arena's season, or Zudazov Ariv.
enum class LeaderboardType { PVP, RAINBOW_ROAD };
DESCRIBE_ENUM(LeaderboardType, PVP, RAINBOW_ROAD);

}  // namespace UI
