#pragma once

// All of `GameplayUtility`, for code that uses several of its topics.

#include "battle/rules/battle_numbers.h"
#include "battle/rules/card_figures.h"
#include "battle/rules/hit_resolution.h"
#include "battle/rules/might.h"
#include "battle/rules/power.h"
#include "battle/rules/stat_growth.h"
#include "battle/rules/utility/ability_lookups.h"
#include "battle/rules/utility/character_models.h"
#include "battle/rules/utility/delays.h"
#include "battle/rules/utility/list_operations.h"
#include "battle/rules/utility/positions.h"
#include "battle/rules/utility/sides.h"
