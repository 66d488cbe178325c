#pragma once

#include "app/modes/base_mode_config.h"

/// Where the guild screens were entered from; also known as `GuildMode::Config`.
struct GuildModeConfig : BaseModeConfig {};
