#pragma once

#include "client/data/model/heroes/character.h"

namespace UI {

/// One kind of enemy in a battle, and how many of it there are.
struct EnemyConfig {
    int Count = 0;
    Ptr<::Character> Character;
};

}  // namespace UI

using UI::EnemyConfig;
