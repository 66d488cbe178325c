#pragma once

#include "base/enum.h"

/// The kind of a battle. All but the first are matches against another player.
enum class FightType {
    TYPE_NORMAL,  ///< A campaign, event or tutorial battle.
    TYPE_PVP,  ///< A live match.
    TYPE_PVP_ASYNC,  ///< The AI plays the other player's team.
    TYPE_PVP_TRAINING,  ///< A friendly match inside a guild.
    TYPE_PVP_DEBUG,
};
DESCRIBE_ENUM(FightType, TYPE_NORMAL, TYPE_PVP, TYPE_PVP_ASYNC, TYPE_PVP_TRAINING, TYPE_PVP_DEBUG);
