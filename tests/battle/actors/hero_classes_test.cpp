/*
 * Checks the special meter of five hero classes: what fills it, what empties it and, for some,
 * which cards it swaps in the hand. No turns are played out; the helpers report finished cards,
 * wounds and started abilities straight to the actors, and the tests post the turn events
 * themselves. Meter and hand carry over from step to step, so the order of the lines within a test
 * matters.
 */
#include "battle/actors/ability_controller.h"
#include "battle/actors/classes/character_class_base.h"
#include "client/data/tables/battle/property_data.h"
#include "tests/battle/actors/actor_test.h"

using enum ActorEvents;

class HeroClassTest : public ActorTest {
protected:
    void StageHero(const std::string& id)
    {
        Stage({id, "comp_burr"}, {"enemy_magpie", "enemy_wisp"});
        StartFighting();
    }

    static void Complete(std::string_view card, int times = 1)
    {
        while (times-- > 0)
            Hero()->OnAbilityComplete(Hero()->GetAbility(card), true);
    }

    static void Starts(const Ref<ActorController>& actor, int times = 1)
    {
        while (times-- > 0)
            actor->PostEvent(New<ActorEventArgs>(ABILITY_STARTED, actor->GetInnateAbility()));
    }

    static void Wound(int times = 1)
    {
        while (times-- > 0)
            Hero()->Damage(Output(-1));
    }

    static int Meter() { return Hero()->CurrentSpecial(); }
    static bool Holds(const std::string& card) { return Hand(Hero()).Contains(card); }
};

TEST_F(HeroClassTest, JackSwapsInHisBlastWhileTheMeterIsFull)
{
    StageHero("jack");
    ActorLog log(Hero());
    // Four completions leave the meter one short. The fifth fills it, and the blast takes the
    // place of the whip in the hand.
    Complete("jack_vinewhip", 4);
    EXPECT_FALSE(Holds("jack_thornblast"));
    Complete("jack_vinewhip");
    EXPECT_TRUE(Holds("jack_thornblast") && !Holds("jack_vinewhip"));
    EXPECT_EQ(log.Take({CALLOUT_INFO}), "CALLOUT_INFO");

    // Another card neither lifts the full meter above 5 nor spends it. The blast empties it and so
    // brings the whip back.
    Complete("jack_marbles");
    EXPECT_EQ(Meter(), 5);
    Complete("jack_thornblast");
    EXPECT_EQ(Meter(), 0);
    EXPECT_TRUE(Holds("jack_vinewhip") && !Holds("jack_thornblast"));
}

TEST_F(HeroClassTest, LionLosesCourageOnlyOutOfTurn)
{
    StageHero("lion");
    Complete("lion_courageousclaw", 3);
    // While the hero has the turn a wound costs no courage, so the meter stays at 3.
    ActorController::SetCurrentTurn(Hero());
    Wound();
    EXPECT_EQ(Meter(), 3);

    ActorController::SetCurrentTurn(Foe(0));
    // Out of turn a block costs a point just as a wound does, from 3 to 2. The three wounds that
    // follow stop at zero.
    Hero()->Block(0);
    EXPECT_EQ(Meter(), 2);
    Wound(3);
    EXPECT_EQ(Meter(), 0);

    Complete("lion_courageousclaw", 4);
    // The death of a companion adds a point: 4 from the claws becomes 5.
    Ally(1)->Kill();
    EXPECT_EQ(Meter(), 5);
    ActorLog log(Hero());
    Hero()->PostEvent(TURN_READY_STUNNED);
    Hero()->PostEvent(TURN_READY);
    EXPECT_EQ(log.Take({CALLOUT_INFO}), "CALLOUT_INFO");
}

TEST_F(HeroClassTest, ScarecrowSpendsOnlyAFullCharge)
{
    StageHero("scarecrow");
    Complete("scarecrow_northstar", 3);
    EXPECT_TRUE(Hero()->ActorClass()->CanActivateSpecial());
    // Neither another card nor an unknown one spends the full charge of 3. The next northstar
    // does, and leaves 0 instead of 4.
    Complete("scarecrow_spellblast");
    Complete("no_such_card");
    EXPECT_EQ(Meter(), 3);
    Complete("scarecrow_northstar");
    EXPECT_EQ(Meter(), 0);
}

TEST_F(HeroClassTest, TinmanTurnsWoundsIntoMana)
{
    StageHero("tinman");
    const Ref<AbilityController> costsOil = Hero()->GetAbility("tinman_mossmend");
    EXPECT_FALSE(Hero()->ActorClass()->CanUseAbility(costsOil));
    Wound(3);
    Hero()->PostEvent(TURN_READY);
    EXPECT_EQ(Meter(), 3);
    EXPECT_TRUE(Hero()->ActorClass()->CanUseAbility(costsOil));

    // A fourth wound does not make the meter 4: at the next ready turn it is back at 0 and the
    // hero has one mana.
    Wound();
    Hero()->PostEvent(TURN_READY);
    EXPECT_EQ(Meter(), 0);
    EXPECT_EQ(Hero()->CurrentMana(), 1);
}

TEST_F(HeroClassTest, DizuzirStaysAwakeForThreeMoreTurns)
{
    StageHero("dizuzir");
    // Abilities started by the hero and his companion add nothing. Four by one enemy give 4, and
    // the fifth may come from another enemy.
    Starts(Hero());
    Starts(Ally(1));
    Starts(Foe(0), 4);
    EXPECT_EQ(Meter(), 4);
    Starts(Foe(1));
    EXPECT_TRUE(Holds("dizuzir_awaken") && !Holds("dizuzir_backalleyblades"));

    ActorLog log(Hero());
    Hero()->PostEvent(TURN_READY);
    Hero()->PostEvent(TURN_READY);
    EXPECT_EQ(log.Take({CALLOUT_INFO}), "CALLOUT_INFO");

    Complete("dizuzir_awaken");
    // Four rounds, because the turn in which the awakening was played ends first and three more
    // follow. Enemy abilities started meanwhile must not bring the awaken card back.
    for (int turn = 0; turn < 4; ++turn) {
        Starts(Foe(0));
        EXPECT_TRUE(Holds("dizuzir_blinkstrike") && !Holds("dizuzir_awaken")) << turn;
        Hero()->PostEvent(TURN_COMPLETED);
    }
    EXPECT_TRUE(Holds("dizuzir_backalleyblades") && !Holds("dizuzir_blinkstrike"));
    EXPECT_EQ(Meter(), 0);
}
