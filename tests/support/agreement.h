#pragma once

#include "tests/support/journey_test.h"

/// Fails unless the top bar, where it shows, has the cached balances, and a fresh login fetches just what the caches
/// hold: heroes, cards, companions, items, tokens, balances and campaign progress. Restarts the game to find out.
void ExpectCachesMatchTheServer(JourneyTest& journey);
