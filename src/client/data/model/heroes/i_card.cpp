/*
 * Tests whether a card can be upgraded; duplicates are checked first, even for MaxLevel() + 1.
 */
#include "client/data/model/heroes/i_card.h"

#include "client/data/model/current_player.h"

namespace UI {

bool ICard::IsUpgradable() const
{
    return Accumulated() >= GetRequiredDuplicatesForRarity(Level() + 1) && Level() < MaxLevel()
        && Level() < CurrentPlayer::Level();
}

}  // namespace UI
