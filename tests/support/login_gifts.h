#pragma once

#include "sandbox/server.h"

/// Takes the rewards out of a sandbox's calendar and stops its letters, so that a player owns only what a test gives.
void WithholdLoginGifts(sandbox::Server& server);
