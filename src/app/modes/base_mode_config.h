#pragma once

#include "app/modes/game_mode_manager.h"

/// The base of every mode's config. It remembers where the player came from, so that a screen can go back there.
struct BaseModeConfig : base::Object {
    GameModeType PrevModeType = GameModeType::TitleScreenMode;
    Ptr<base::Object> PrevModeData;
};
