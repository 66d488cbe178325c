#pragma once

#include "base/ordered_map.h"
#include "base/ptr.h"

namespace QEL::Client::Model {
class Ability;
}

/// What the player's lead has done in this battle, for the result report.
struct BattleStats {
    void Reset() { *this = {}; }

    int innate_ability_clicks = 0;
    int other_ability_clicks = 0;
    int total_mana_used = 0;
    int total_special_gained = 0;
    int total_revives_used = 0;
};

/// How often each card of the player's lead was drawn and played in this wave. Other cards are not counted.
struct BattleWaveStats {
    using Card = Ptr<QEL::Client::Model::Ability>;

    struct AbilityCounter {
        int abilityUsed = 0;
        int abilityDraw = 0;
    };

    /// Starts anew; a card that can be played at this moment counts as drawn.
    void Reset();
    void LogAbilityDrawn(const Card& ability);
    void LogAbilityUsed(const Card& ability);

    base::OrderedMap<Card, AbilityCounter> abilityInfo;
};
