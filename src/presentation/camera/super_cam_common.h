#pragma once

#include "base/enum.h"

namespace SuperCamCommon {

/// The side that a camera target belongs to.
enum class PlayerTypes { PLAYER, OPPONENT };
DESCRIBE_ENUM(PlayerTypes, PLAYER, OPPONENT);

}  // namespace SuperCamCommon
