#pragma once

#include "base/json.h"

// What customer support needs to know of the player and of the build.

/// How the support screens behave, and what they attach to a question.
base::Json SupportConfiguration();
/// Names the server, the build and the game data: "Version: STG34042.GD1a2b3c4".
std::string VersionLine(std::string_view serverAddress, std::string_view gamedataHash);
