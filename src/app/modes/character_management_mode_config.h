#pragma once

#include "app/modes/base_mode_config.h"

/// What hero management shows on arrival; also known as `CharacterManagementMode::Config`.
struct CharacterManagementModeConfig : BaseModeConfig {};
