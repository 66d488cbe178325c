#pragma once

#include "base/enum.h"

/// The layers of the main canvas, from back to front.
enum class UILayer { NONE, SCREEN, OVERLAY, POPUP, DIALOGUE, LOADING, CRITICAL };
DESCRIBE_ENUM(UILayer, NONE, SCREEN, OVERLAY, POPUP, DIALOGUE, LOADING, CRITICAL);
