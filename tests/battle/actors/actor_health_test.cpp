/*
 * Checks how damage, healing, death and revival change an actor, along with its meters and the
 * variables that conditions read. Each test starts from the fixture's running fight, acts on one
 * actor and compares its state with the events that an ActorLog collected. Death goes through
 * DYING and DEAD, after which the body still sinks before the actor leaves the pool, so tests run
 * frames up to the stage they mean to look at.
 */
#include "battle/actors/actor_factory.h"
#include "battle/actors/actor_specifications.h"
#include "tests/battle/actors/actor_test.h"

using enum ActorEvents;

class ActorHealthTest : public ActorTest {
protected:
    ActorHealthTest()
    {
        Stage({"jack", "comp_burr"}, {"enemy_magpie", "enemy_wisp"});
        StartFighting();
    }
};

TEST_F(ActorHealthTest, TheShieldTakesDamageFirst)
{
    // Negative outputs hurt and positive ones heal. In the first row a shield of 30 takes its part
    // of 50 and health loses the other 20. An output of 0 counts as blocked, and healing leaves
    // the shield alone. HEALED carries the full 50 even where 10 fit, whereas DAMAGED carries the
    // health really lost, 30 in the last row. That row must stay last, as it kills the actor the
    // rows share.
    const struct {
        int Health, Shield, Output;
        int HealthAfter, ShieldAfter;
        std::string Events;
    } cases[] = {
        {100, 30, -50, 80, 0, "DAMAGED(20) SHIELD_REMOVED"},
        {100, 60, -50, 100, 10, "BLOCKED(-50)"},
        {100, 50, -50, 100, 0, "BLOCKED(-50) SHIELD_REMOVED"},
        {100, 0, 0, 100, 0, "BLOCKED SHIELD_REMOVED"},
        {10, 5, 50, 60, 5, "HEALED(50)"},
        {90, 0, 50, 100, 0, "HEALED(50)"},
        {30, 0, -50, 0, 0, "DAMAGED(30) SHIELD_REMOVED KILLED"},
    };
    const Ref<ActorController> wisp = Foe(1);
    ActorLog log(wisp);
    wisp->MaxHealth = 100;
    for (const auto& hit : cases) {
        SCOPED_TRACE(hit.Events);
        wisp->Health = hit.Health;
        // Sets the shield rather than adding to what is left: the second row leaves 10, yet the
        // third starts with 50 and ends at 0.
        wisp->AddShield(hit.Shield);
        wisp->Damage(Output(hit.Output));
        EXPECT_EQ(wisp->Health, hit.HealthAfter);
        EXPECT_EQ(wisp->Shield, hit.ShieldAfter);
        EXPECT_EQ(log.Take({DAMAGED, BLOCKED, HEALED, SHIELD_REMOVED, KILLED}), hit.Events);
    }

    // Healing does not bring back the dead, and once the wave is complete damage no longer counts.
    wisp->Heal(Output(50));
    EXPECT_EQ(wisp->Health, 0);
    Battle()->WaveComplete = true;
    Hero()->Damage(Output(-50));
    EXPECT_EQ(Hero()->Health, Hero()->MaxHealth);
}

TEST_F(ActorHealthTest, TheFallenSinkAwayAndRiseWhenRevived)
{
    const Ref<ActorController> burr = Ally(1);
    const Vec3 mark = burr->Object()->Position();
    ActorLog log(burr);
    burr->Damage(Output(-100000));
    // The actor is already dying, so this second kill must not post KILLED again.
    burr->Kill();
    EXPECT_EQ(burr->ActorState(), ActorStates::DYING);

    RunFor(burr->ActorSpec()->DeathFadeOutTime + 0.1);
    EXPECT_EQ(burr->ActorState(), ActorStates::DEAD);
    // The DEAD state comes before the end of the outro. When that ends, the body is over 4 units
    // below its mark and the actor has left the pool.
    RunUntil([&] { return !burr->PlayingDeathOutro(); });
    EXPECT_TRUE(Battle()->Factory()->Inactive().Contains(burr));
    EXPECT_LT(burr->Object()->Position().y, mark.y - 4);

    bool isBack = false;
    // Puts the actor back into the pool before it is revived; Revive then returns it to its mark
    // with full health.
    Battle()->Factory()->Reactivate(burr);
    burr->Revive([&] { isBack = true; }, true);
    RunUntil([&] { return isBack; });
    EXPECT_THAT(burr->Object()->Position(), IsNear(mark));
    EXPECT_EQ(burr->Health, burr->MaxHealth);
    EXPECT_EQ(burr->ActorState(), ActorStates::IDLE);
    EXPECT_FALSE(burr->Dead() || burr->Dying());
    EXPECT_EQ(log.Take({KILLED, REMOVED, REVIVE}), "KILLED REMOVED REVIVE");
}

TEST_F(ActorHealthTest, AnActorRevivedWhileItSinksStaysInTheBattle)
{
    const Ref<ActorController> burr = Ally(1);
    burr->Kill();
    RunUntil([&] { return burr->ActorState() == ActorStates::DEAD; });
    Battle()->ReviveActor(burr);
    // Long enough for an outro that was not called off to finish and take the living actor out of
    // the pool.
    RunFor(3);
    EXPECT_FALSE(burr->Dead() || burr->PlayingDeathOutro());
    EXPECT_TRUE(Battle()->Factory()->ActorPool().Contains(burr));
}

TEST_F(ActorHealthTest, ThePlayersLeadStaysWhereItFell)
{
    const Ref<ActorController> hero = Hero();
    // Turned on first, so that the last check shows death switching it off.
    hero->SetAI(true);
    hero->Kill();
    RunUntil([&] { return !hero->PlayingDeathOutro(); });
    EXPECT_TRUE(Battle()->Factory()->ActorPool().Contains(hero));
    EXPECT_FALSE(hero->AIActive());
}

TEST_F(ActorHealthTest, AReplayKillsInSilence)
{
    const Ref<ActorController> wisp = Foe(1);
    // A replay must neither post events nor add to the remembered ones, so the count is noted
    // before the blow. The actor is dead at once, without an outro.
    const int remembered = wisp->PreviousEventArgs().Count();
    ActorLog log(wisp);
    BattleManager::LoadingPrevGameData = true;
    wisp->Damage(Output(-100000));
    EXPECT_TRUE(wisp->Dead());
    EXPECT_FALSE(wisp->PlayingDeathOutro());
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(wisp->PreviousEventArgs().Count(), remembered);
}

TEST_F(ActorHealthTest, MetersStayWithinTheirBounds)
{
    ActorLog log(Hero());
    Hero()->SetMana(9);
    // 9 + 2 stops at 10, though the event still carries the 2 asked for. Using 12 then takes the
    // 10 there are, and the statistics count 10.
    Hero()->FillMana(2);
    EXPECT_EQ(Hero()->CurrentMana(), 10);
    Hero()->UseMana(12);
    EXPECT_EQ(Hero()->CurrentMana(), 0);
    EXPECT_EQ(log.Take({MANA_FILLED, MANA_USED}), "MANA_FILLED(9) MANA_FILLED(2) MANA_USED");
    EXPECT_EQ(Battle()->battleStats.total_mana_used, 10);

    Hero()->FillSpecial(4);
    // The second 4 finds room for 1, so the meter stops at 5 and the statistics gain 4 + 1.
    // SPECIAL_MAX follows once it is full.
    Hero()->FillSpecial(4);
    EXPECT_EQ(Hero()->CurrentSpecial(), 5);
    EXPECT_EQ(log.Take(), "SPECIAL_FILLED SPECIAL_FILLED SPECIAL_MAX");
    EXPECT_EQ(Battle()->battleStats.total_special_gained, 5);

    Hero()->Stun(3, Foe(0));
    Hero()->Stun(3, Foe(0));
    // 3 + 3 is capped at 5.
    EXPECT_EQ(Hero()->StunCount, 5);
}

TEST_F(ActorHealthTest, AnswersConditions)
{
    using ZANTHLogic::ComparisonTypes;
    Hero()->MaxHealth = 120;
    Hero()->Health = 37;
    // 37 / 120 is 0.30833, rounded to three places. The comparison is exact, so an unrounded value
    // would fail it.
    EXPECT_EQ(Hero()->GetVariable(ComparisonTypes::PERCENTAGE, "hp").F, 0.308f);
    EXPECT_EQ(Hero()->GetVariable(ComparisonTypes::INT, "hp").I, 37);
    EXPECT_EQ(Hero()->GetVariable(ComparisonTypes::ENUM, "CLASS_TYPE").S, "JACK");
    // Where there is no value to name, the answer is an empty string.
    EXPECT_EQ(Hero()->GetVariable(ComparisonTypes::ENUM, "ELEMENT_TYPE").S, "");

    // Events enter the history in order and under lower-case names, whether posted directly or by
    // a method such as OnCritted.
    Hero()->PostEvent(TURN_READY);
    Hero()->OnCritted();
    EXPECT_THAT(
        Hero()->GetVariable(ComparisonTypes::LIST, "prev_events").L, testing::ElementsAre("turn_ready", "critted"));
}
