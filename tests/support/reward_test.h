#pragma once

#include "progression/character_manager.h"
#include "progression/chests/reward_chest_utility.h"
#include "tests/support/battle_test.h"

/// For tests of screens that hand things out: a player with two heroes and an empty bag, and no network.
class RewardTest : public BattleTest {
public:
    using Types = Consumables::Types;

    static Ref<CharacterManager> Heroes() { return CharacterManager::Instance(); }
    static Ptr<IConsumable> Drop(Types type, std::string key, int quantity);
    /// Takes the snapshots and then adds the drops to the caches, as whoever opens a reveal does.
    static Ptr<TreasureOpeningConfig> Receive(const RewardChestBase::Rewards& drops);

protected:
    RewardTest();
};
