#pragma once

#include "client/data/model/heroes/character.h"

namespace UI {

/// One kind of enemy in a battle's preview, and how often it occurs.
struct EnemyConfig {
    int Count = 0;
    Ptr<::Character> Character;
};

}  // namespace UI
