/*
 * Checks how lasting effects behave on an actor, from landing through the phases of its turns to
 * their removal, and how attributes change by id. An effect lands through the fixture's helpers
 * and is held together with the turn in which it expires. The status phase ticks effects and ends
 * some of them, and the buff check at the end of the turn ends others. Turn counts are set by
 * hand, so an effect falls due only once a test has moved the count on to its expiry.
 */
#include "battle/actors/actor_factory.h"
#include "battle/rules/effects/actor_attribute_mappings.h"
#include "client/services/active_property_data.h"
#include "tests/battle/rules/duel_test.h"

using GameplayCommon::ModTypes;
using testing::ElementsAre;
using namespace ActorAttributeMappings;

namespace {

class StandingEffects : public DuelTest {
protected:
    // These are turns of expiry, not turns left: an effect of duration 2 that lands in turn 1
    // shows 3.
    List<int> Expiries() const { return Enemy->PropertiesControl()->GetActive().Values(); }

    /// The status phase of the enemy's next turn.
    void StartEnemysTurn()
    {
        // The count has to rise before the phase changes, or the phase would still work with the
        // expiries of the turn before.
        Enemy->SetTurn(Enemy->TurnCount() + 1);
        Enemy->ChangePhase(ActionPhases::STATUS_DAMAGE);
        // Ticks are spread over time, so the phase is only over once the actor is back in WAIT.
        RunUntil([this] { return Enemy->ActionPhase() == ActionPhases::WAIT; });
    }

    // Nothing is awaited here, unlike in the status phase: the tests read the result at once.
    void EndEnemysTurn() { Enemy->ChangePhase(ActionPhases::BUFF_CHECK); }
};

TEST_F(StandingEffects, StackOneDeeperThanTheirRowSays)
{
    const auto weaken = Learn("lion_weaken", "ptyp: DEBUFF, tid: def, base_pow: -10, dur: 2, stack: 1");
    for (int turn = 0; turn < 3; ++turn) {
        Enemy->SetTurn(turn);
        Land(weaken, Enemy);
    }
    // With a stack of 1 two instances fit. The third landing, which would expire in turn 4, is
    // refused and the older two stay, so defence falls by 10 twice and not three times.
    EXPECT_THAT(Expiries(), ElementsAre(2, 3));
    EXPECT_EQ(Enemy->Defense, 80);

    // Now a landing on a full stack renews what is there: both expiries become 2 + 2 = 4, and no
    // further defence is taken.
    weaken->ResetPrevious = true;
    Land(weaken, Enemy);
    EXPECT_THAT(Expiries(), ElementsAre(4, 4));
    EXPECT_EQ(Enemy->Defense, 80);
}

TEST_F(StandingEffects, TickHealsFirstAndLeaveAfterTheirLastTick)
{
    // The burn lands before the heal on purpose, so that the order of the ticks can't come from
    // the order of landing. Burning first would have left 970 and then 990.
    Land(Learn("lion_burn", "ptyp: AILMENT, base_pow: -30, dur: 2", "Recurring: true, Instant: false"), Enemy);
    Land(Learn("lion_mend", "ptyp: HEAL, base_pow: 20, dur: 1", "Recurring: true, Instant: false"), Enemy);
    EXPECT_EQ(Enemy->Health, 1000);

    Enemy->SetTurn(1);
    Enemy->ChangePhase(ActionPhases::STATUS_DAMAGE);
    RunFor(0.4);
    EXPECT_EQ(Enemy->Health, 1000) << "the heal came first, at full health";
    RunFor(0.4);
    EXPECT_EQ(Enemy->Health, 970);
    EXPECT_EQ(Enemy->ActionPhase(), ActionPhases::STATUS_DAMAGE);
    // The phase lasts a while beyond the last tick, which is why it was still STATUS_DAMAGE after
    // 0.8 seconds.
    RunFor(0.4);
    EXPECT_EQ(Enemy->ActionPhase(), ActionPhases::WAIT);
    EXPECT_THAT(Enemy->PropertiesControl()->PropertiesRemovedLastTurn(), ElementsAre("lion_mend"));

    StartEnemysTurn();
    // The burn of duration 2 still ticks in the turn in which it expires, 970 - 30, and is gone
    // afterwards.
    EXPECT_EQ(Enemy->Health, 940);
    EXPECT_EQ(Enemy->PropertiesControl()->Count(), 0);
}

TEST_F(StandingEffects, AilmentsEndAsTheirLastTurnStartsAndBuffsAsItEnds)
{
    Land(Learn("lion_blind", "ptyp: AILMENT, tid: blinded, base_pow: 40, dur: 1", "NegateOnComplete: true"), Enemy);
    // Defence stops at 0, so only 100 of the 150 is really taken, and that is the amount to be
    // given back.
    Land(Learn("lion_weaken", "ptyp: DEBUFF, tid: def, base_pow: -150, dur: 1", "NegateOnComplete: true"), Enemy);
    Land(Learn("lion_fuse", "base_pow: -80, dur: 1", "DelayedActivation: true, Instant: false"), Enemy);
    // A duration of -1 never falls due, so this one outlasts both ends of the turn.
    Land(Learn("lion_brand", "ptyp: DEBUFF, tid: none, dur: -1"), Enemy);
    EXPECT_EQ(Enemy->MissChance, 25);
    EXPECT_EQ(Enemy->Defense, 0);

    StartEnemysTurn();
    EXPECT_THAT(Enemy->PropertiesControl()->GetActiveIDs(), ElementsAre("lion_weaken", "lion_brand"));
    EXPECT_EQ(Enemy->MissChance, 0);
    // The fuse goes off while the weakening still holds defence at 0: 80 / 0.8 = 100.
    EXPECT_EQ(Enemy->Health, 900) << "80 against a defence factor of 80";

    EndEnemysTurn();
    EXPECT_THAT(Enemy->PropertiesControl()->GetActiveIDs(), ElementsAre("lion_brand"));
    EXPECT_EQ(Enemy->Defense, 100) << "it gives back what it took, not what it asked for";
}

TEST_F(StandingEffects, GiveBackEveryTickAtOnce)
{
    Land(Learn("lion_rage", "ptyp: BUFF, tid: str, base_pow: 5, dur: 3", "Recurring: true, NegateOnComplete: true"),
        Enemy);
    StartEnemysTurn();
    StartEnemysTurn();
    // One helping of 5 came on landing and one in each of the two turns, so 15 has to be returned
    // in a single step.
    EXPECT_EQ(Enemy->Strength, 115);
    Enemy->PropertiesControl()->RemoveProperties("lion_rage");
    EXPECT_EQ(Enemy->Strength, 100);
}

TEST_F(StandingEffects, ThePassEndsWhenAnEffectsUserIsGone)
{
    Cards.Effect("enemy_rot", "ptyp: AILMENT, dur: 1");
    Cards.Card("enemy_rot", "PropertyControllers: [{ID: enemy_rot, Recurring: true, Instant: false}]");
    Land(Give(Foe(1), "enemy_rot")->PropertyControllers[0], Enemy);
    // The effect stays on the enemy while the actor that caused it is taken out of the battle.
    Battle()->Factory()->RemoveActor(Foe(1), true);
    RunFrames();

    // This also shows that the phase still reaches WAIT without the user, and that the orphaned
    // effect goes without a tick.
    StartEnemysTurn();
    EXPECT_EQ(Enemy->Health, 1000);
    EXPECT_EQ(Enemy->PropertiesControl()->Count(), 0);
}

TEST_F(StandingEffects, AShieldEndsTheOldOneEvenWhenItFails)
{
    Land(Learn("lion_wall", "ptyp: SHIELD, tid: shld, base_pow: 80, dur: 3"), Enemy);
    // The newer shield wins even though it is weaker, and the maximum follows it down from 80 to
    // 30.
    Land(Learn("lion_veil", "ptyp: SHIELD, tid: shld, base_pow: 30, dur: 3"), Enemy);
    EXPECT_THAT(Enemy->PropertiesControl()->GetActiveIDs(), ElementsAre("lion_veil"));
    EXPECT_EQ(Enemy->Shield, 30);
    EXPECT_EQ(Enemy->MaxShield, 30);

    // A hit chance of 0 makes the landing fail, yet the veil is taken away first, which leaves no
    // shield at all.
    Land(Learn("lion_fumble", "ptyp: SHIELD, tid: shld, base_pow: 80, dur: 3, hitchance: 0"), Enemy);
    EXPECT_EQ(Enemy->PropertiesControl()->Count(), 0);
    EXPECT_EQ(Enemy->Shield, 0);
}

TEST_F(StandingEffects, AreOnlyInterruptedInALaterTurn)
{
    const auto strike = Learn("lion_strike");
    Land(Learn("lion_lull", "ptyp: AILMENT, tid: sleep, base_pow: 1, dur: 5",
             "NegateOnComplete: true, Interrupts: [{InterruptType: DAMAGED}]"),
        Enemy);
    // This hit falls in the same turn of the battle as the sleep itself, so it doesn't wake the
    // enemy.
    Land(strike, Enemy);
    EXPECT_EQ(Enemy->Sleep, 1);
    // The battle's own count decides here, not the turn count of the actor.
    ++Battle()->TurnCount;
    Land(strike, Enemy);
    EXPECT_EQ(Enemy->Sleep, 0);
}

TEST_F(StandingEffects, AreRebuiltForARejoinedMatch)
{
    // The effect must be known before the instance is built, as the saved data holds only its id.
    const auto weaken = Learn("lion_weaken", "ptyp: DEBUFF, tid: def, dur: 2", "NegateOnComplete: true");
    const auto saved = Make<QEL::Client::Service::ActivePropertyData>(
        "{property_id: lion_weaken, total_applied: -30, game_turn_added: 4}");
    const auto instance = New<ActiveProperty>(Hero, Enemy, *saved);
    EXPECT_EQ(instance->Property, weaken);
    EXPECT_EQ(instance->GameTurnAdded, 4);

    // An expiry of 0 is the enemy's present turn, so the effect ends at the next buff check.
    // Defence was never lowered in this battle, and giving back the saved -30 therefore raises it
    // to 130.
    Enemy->PropertiesControl()->SetActiveProperties({{instance, 0}});
    EndEnemysTurn();
    EXPECT_EQ(Enemy->Defense, 130);
}

using Attributes = DuelTest;

TEST_F(Attributes, ChangeWithinTheirBounds)
{
    // The steps build on each other, so their order matters. `Change` is what took effect after
    // the bounds: mana 8 + 5 stops at 10, a change of 2. ADDMULT 57 adds 57% of 100, and MULTIPLY
    // 50 then takes 157 to 78, cut from 78.5. A read need not show the change, as `meleereduc`
    // gains 100 and still reads 1.
    const struct {
        const char* ID;
        int Amount;
        ModTypes Type;
        int Change, Reads;
    } steps[] = {
        {"mana", 8, ModTypes::SET, 8, 8},
        {"mana", 5, ModTypes::ADD, 2, 10},
        {"mana", -3, ModTypes::ADD, -3, 7},
        {"mxhp", 0, ModTypes::SET, -999, 1},
        {"str", 57, ModTypes::ADDMULT, 57, 157},
        {"str", 50, ModTypes::MULTIPLY, -79, 78},
        {"pow_boost", 40, ModTypes::BOOL, 1, 1},
        {"hp", -50, ModTypes::ADD, 0, 1000},
        {"init", 50, ModTypes::ADD, 0, Hero->Initiative},
        {"meleereduc", 150, ModTypes::ADD, 100, 1},
        {"knockback", -3, ModTypes::ADD, -1, 1},
        {"overwhelmed", -7, ModTypes::ADD, -100, 0},
        {"strength", 5, ModTypes::ADD, 0, 1},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(AdjustAttributeByID(Hero, step.ID, step.Amount, step.Type), step.Change) << step.ID;
        EXPECT_EQ(GetAttributeByID(Hero, step.ID), step.Reads) << step.ID;
    }
    // Gains alone are counted, 8 + 2; the 3 that were spent are not taken off.
    EXPECT_EQ(Hero->TotalManaFilled(), 10);
    // The flag asks for the starting value, which the steps above have left alone.
    EXPECT_EQ(GetAttributeByID(Hero, "str", true), 100);
    EXPECT_EQ(GetAttributeByID(Hero, "special", true), 0);

    Mark(Hero, "burn");
    Mark(Hero, "bleed");
    EXPECT_EQ(GetAttributeByID(Hero, "burn"), 1);
    // `dot` counts the burn and the bleed together.
    EXPECT_EQ(GetAttributeByID(Hero, "dot"), 2);
}

TEST_F(Attributes, SomeOnlyChangeThroughAnOutput)
{
    Enemy->AddShield(50);
    // The total includes the 50 that the shield took, while health loses only the remaining 70.
    EXPECT_EQ(Land(Learn("lion_strike", "base_pow: -120"), Enemy)->TotalApplied, -120);
    EXPECT_EQ(Enemy->Health, 930);

    Land(Learn("lion_daze", "ptyp: AILMENT, tid: stun, base_pow: 2"), Enemy);
    EXPECT_EQ(Enemy->StunCount, 2);
    Land(Learn("lion_spring", "ptyp: BUFF, tid: man_gen, base_pow: 3, mtyp: MULTIPLY"), Hero);
    // The 3 arrives as plain mana in spite of MULTIPLY.
    EXPECT_EQ(Hero->CurrentMana(), 3);
    Land(Learn("lion_raise", "ptyp: REVIVE, tid: rev, base_pow: 40, mtyp: MULTIPLY"), Hero);
    // MULTIPLY makes it 40% of 1000, and health is set to that, not raised by it.
    EXPECT_EQ(Hero->Health, 400) << "also of the living";
}

}  // namespace
