#pragma once

#include "base/enum.h"

/// The topics of `QEL::Debug`'s messages, each of which can be switched on by itself.
enum class DebugChannel {
    DBG_GENERAL,
    DBG_RENDERING,
    DBG_CUSTOM1,
    DBG_CUSTOM2,
    PVP,
    ABILITIES,
    AI,
    OUTPUT,
    DBG_NUM_CHANNELS,
};
DESCRIBE_ENUM(
    DebugChannel, DBG_GENERAL, DBG_RENDERING, DBG_CUSTOM1, DBG_CUSTOM2, PVP, ABILITIES, AI, OUTPUT, DBG_NUM_CHANNELS);
