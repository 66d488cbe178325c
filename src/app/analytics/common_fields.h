#pragma once

#include "base/json.h"

/// Adds what nearly every report says about the player: balances, guild and progress.
void AddCommonFields(base::Json& report);

/// Empty until the game data has been loaded.
std::string LoadedGamedataVersion();
