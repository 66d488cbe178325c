#pragma once

#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/outputs/output_manager.h"
#include "tests/battle/rules/test_cards.h"
#include "tests/support/battle_test.h"

/// A battle that is set up but never starts, so that a test is the only one who acts. Every actor has 1000 health,
/// strength and defence of 100, no evasion or luck, and no affinity, elements or immunities.
class DuelTest : public BattleTest {
protected:
    DuelTest();

    /// Adds a card of `Cards` to the actor's abilities.
    static Ref<AbilityController> Give(const Ref<ActorController>& actor, const std::string& cardID);
    /// Gives the hero a card with one effect of the same id, and returns the effect. `settings` are the effect's
    /// fields, and the two kinds of columns those of `TestCards`.
    Ptr<PropertyController> Learn(const std::string& id, const std::string& effectColumns = "",
        const std::string& settings = "", const std::string& cardColumns = "");
    /// Has the actor carry an effect of that family class for ever.
    void Mark(const Ref<ActorController>& actor, const std::string& familyClass);

    /// Resolves a whole hit of the effect.
    static Ptr<OutputData> Aim(
        const Ptr<PropertyController>& effect, const Ref<ActorController>& target, bool forceHit = false);
    static Ptr<OutputData> Land(const Ptr<PropertyController>& effect, const Ref<ActorController>& target);

    /// Seeds the battle's random source so that its next draw of a percentage is `roll`.
    static void NextRollIs(int roll);
    static int DrawsUsedBy(const std::function<void()>& action);

    TestCards Cards{*this};
    Ref<ActorController> Hero;
    Ref<ActorController> Enemy;
};
