/*
 * Plays out battles in which cards act by themselves: as combos, reflexes, counters, empowerments
 * or at the start of the fight. A test gives an actor a card, brings about the trigger, runs the
 * battle to a certain moment and then reads counters, targets and effects. Begin serves where
 * actors should outlast the test; StartBattle is used directly where the tables' own health and
 * abilities matter.
 */
#include "battle/actors/actor_factory.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_action.h"
#include "battle/rules/outputs/output_data.h"
#include "fx/actor/actor_animation_control.h"
#include "tests/battle/abilities/ability_test.h"

namespace {

using testing::ElementsAre;

class AbilityTriggersTest : public AbilityTest {
protected:
    /// The lead plays the card, and everyone else has a turn.
    static void PlayRound(std::string_view id)
    {
        // Remembers the count before the card is used. Going straight to AwaitPlayersTurn could
        // end at once, since the turn may still be the lead's.
        const int turn = Ally()->TurnCount();
        Use(Ally(), id, Foe());
        RunUntil([turn] { return Ally()->TurnCount() > turn; });
        AwaitPlayersTurn();
    }
};

TEST_F(AbilityTriggersTest, AComboFollowsInTheSameTurn)
{
    Begin("lion");
    const Ref<AbilityController> oar = Give(Ally(), "lion_courageousclaw");
    Give(Ally(), "lion_boathook");
    // Aims at the third opponent, so the check below shows that the combo took over this target
    // and not a default one.
    Use(Ally(), "lion_boathook", Foe(2));
    // Stops as soon as the turn has passed on; a combo counted by now must have run within it.
    RunUntil([] { return ActorController::CurrentTurn() != Ally(); });
    EXPECT_EQ(oar->CurrentActivationCount(), 1);
    EXPECT_THAT(oar->GetCurrentTargets(), ElementsAre(Foe(2)));
    EXPECT_EQ(Ally()->CurrentSpecial(), 2);
}

TEST_F(AbilityTriggersTest, AReflexOpensTheNextTurnOnceAndLeavesItFree)
{
    Begin("lion");
    const Ref<AbilityController> song = Give(Ally(), "lion_rowingsong");
    Use(Ally(), "lion_rowingsong");
    RunUntil([] { return ActorController::CurrentTurn() != Ally(); });
    EXPECT_EQ(song->CurrentActivationCount(), 1);
    AwaitPlayersTurn();
    // One use by hand and one by the reflex as the second turn opens. The turn count of 2 and the
    // empty queue show that the lead can still choose a card.
    EXPECT_EQ(song->CurrentActivationCount(), 2);
    EXPECT_EQ(Ally()->TurnCount(), 2);
    EXPECT_FALSE(Ally()->AbilityInQueue("lion_rowingsong"));
}

TEST_F(AbilityTriggersTest, ACounterInterruptsTheTurnOrderOnceARound)
{
    Begin("tinman");
    const Ref<AbilityController> fist = Give(Ally(), "tinman_chop");
    Give(Ally(), "tinman_drystonewall");
    // Before the wall is played, the same kind of attack draws no counter.
    Play(Give(Foe(1), "enemy_nip"), Ally());
    EXPECT_EQ(Battle()->GetInterruptCount(Ally(), fist, Foe(1)), 0);

    Use(Ally(), "tinman_drystonewall");
    // A shield this large outlasts the opponents' hits.
    Ally()->Shield = PlentyOfHealth;
    ASSERT_TRUE(RunUntil([&] { return fist->AbilityActive; }));
    // The counter runs between turns: nobody holds the current one, and its target is whoever had
    // the previous one.
    EXPECT_FALSE(ActorController::CurrentTurn());
    EXPECT_THAT(fist->GetCurrentTargets(), ElementsAre(ActorController::PreviousTurn()));
    AwaitPlayersTurn();
    // Back at the lead's turn the opponents have acted, yet the counter ran once.
    EXPECT_EQ(fist->CurrentActivationCount(), 1);
}

TEST_F(AbilityTriggersTest, ACounterIsDroppedWhenItsActorIsFrozenBeforeItsTurnComes)
{
    Begin("tinman");
    const Ref<AbilityController> fist = Give(Ally(), "tinman_chop");
    const Ptr<PropertyController> frost = Give(Foe(1), "lion_coldcrossing")->PropertyControllers.at(1);
    // The effect is picked by its position in the card; this stops the test if another one stands
    // there.
    ASSERT_TRUE(frost->FreezeCharacterAnim);
    Use(Ally(), "tinman_drystonewall");
    Ally()->Shield = PlentyOfHealth;

    // A card whose first hit draws the counter may freeze him with a later one, before the attacker's turn is over.
    ASSERT_TRUE(
        RunUntil([&] { return Battle()->GetInterruptCount(Ally(), fist, ActorController::CurrentTurn()) > 0; }));
    // Applies the freeze directly, at the moment when the counter is waiting but has not begun.
    New<OutputData>(frost, Foe(1), Ally(), 100, true)->Activate();
    ASSERT_TRUE(Ally()->Stunned());
    const int turn = Battle()->TurnCount;
    // A battle still waiting for the frozen actor's counter would not reach another turn, and the
    // wait would end with false.
    EXPECT_TRUE(RunUntil([turn] { return Battle()->TurnCount > turn; }, 30)) << DescribeBattle();
    EXPECT_EQ(fist->CurrentActivationCount(), 0);
}

TEST_F(AbilityTriggersTest, SplintersCutWhoeverStrikesFromCloseByAndMayKill)
{
    Begin("jack");
    Ally()->SetSpecial(3);
    Play(Give(Foe(1), "enemy_sootcloud"), Ally());
    EXPECT_EQ(Foe(1)->Health, PlentyOfHealth);
    Play(Give(Foe(1), "enemy_nip"), Ally());
    // The first attack cost the attacker nothing; this one costs it 15.
    EXPECT_EQ(Foe(1)->Health, PlentyOfHealth - 15);

    // With 1 health left, any splinter kills the opponent that strikes.
    Foe(0)->Health = Foe(1)->Health = Foe(2)->Health = 1;
    Give(Ally(), "jack_bubble");
    // Without companions the opponents have only the lead to strike, so they run into the
    // splinters one after another until the battle is won.
    Ally(1)->Kill();
    Ally(2)->Kill();
    Use(Ally(), "jack_bubble");
    EXPECT_TRUE(RunUntil([] { return Battle()->BattlePhase() == BattlePhases::OUTRO_VICTORY; }));
}

TEST_F(AbilityTriggersTest, AnEndlessEmpowermentLastsUntilItsTriggerEndsIt)
{
    Begin("lion");
    const Ref<AbilityController> card = Give(Ally(), "lion_lastferry");
    // Gives the empowerment a visible mark: while it lasts, another clip replaces "DefaultTaunt",
    // which the checks below can ask about.
    const auto stance = New<AnimOverrideSpec>();
    stance->DefaultClip = "DefaultTaunt";
    stance->Clip = engine::AnimationClip::Read("figures/clips/cast", "");
    card->EmpoweredAnimOverrides = {stance};

    Ally()->FillSpecial(5);
    // Posting the event by hand sets off the check for the trigger without playing a round.
    Ally()->PostEvent(ActorEvents::TURN_READY);
    EXPECT_EQ(card->EmpowermentCount, 1);
    EXPECT_THAT(Battle()->EmpoweredAbilities().Get(Ally()->UniqueGameID), ElementsAre("lion_lastferry"));
    EXPECT_TRUE(Ally()->ActorAnimControl->IsOverrideActive("DefaultTaunt"));
    Use(Ally(), "lion_lastferry", Foe(2));
    EXPECT_TRUE(Foe(2)->Stunned());

    // Spending one point takes away the condition. The empowerment, its animation and the battle's
    // record of it must end together.
    Ally()->UseSpecial(1);
    EXPECT_FALSE(card->Empowered() || Ally()->ActorAnimControl->IsOverrideActive("DefaultTaunt"));
    EXPECT_THAT(Battle()->EmpoweredAbilities().Get(Ally()->UniqueGameID), testing::IsEmpty());
}

TEST_F(AbilityTriggersTest, AnEmpowermentCountsDownAndRestartsOnlyWhereAllowed)
{
    Begin();
    const Ref<ActorController> actor = Ally(1);
    const Ref<AbilityController> dart = Give(actor, "dizuzir_sparkdart");
    // The plain dart leaves no burn; after the awakening the same card does.
    Play(dart);
    EXPECT_FALSE(Has(Foe(), "dizuzir_sparkdart_burn") || dart->Empowered());
    Play(Give(actor, "dizuzir_awaken"));
    Play(dart);
    EXPECT_TRUE(Has(Foe(), "dizuzir_sparkdart_burn"));

    // The first pass sets the count to 3. In the next two the turn takes one off and the new
    // activation is ignored, giving 2 and 1.
    for (const int left : {3, 2, 1}) {
        actor->PostEvent(ActorEvents::TURN_READY);
        dart->ActivateEmpowered(3);
        EXPECT_EQ(dart->EmpowermentCount, left);
    }
    // Now an activation may replace the running one: it restarts at 1, and the next turn ends it.
    dart->ResetPreviousEmpowerment = true;
    dart->ActivateEmpowered(1);
    EXPECT_EQ(Heard.back()->EventType, AbilityEvents::ACTIVATED_EMPOWER);
    actor->PostEvent(ActorEvents::TURN_READY);
    EXPECT_EQ(Heard.back()->EventType, AbilityEvents::DEACTIVATED_EMPOWER);
    EXPECT_FALSE(dart->Empowered());
}

TEST_F(AbilityTriggersTest, TheBonusCardsFollowTheMeters)
{
    Begin("lion");
    Ally()->SetSpecial(2);
    Use(Ally(), "lion_courageousclaw", Foe());
    EXPECT_EQ(Ally()->AttackBoost, 18);

    // Starts a second battle, so from here Ally() is another actor and the first lead's state no
    // longer counts.
    Begin("scarecrow");
    Ally()->SetSpecial(2);
    const Ref<AbilityController> spell = Give(Ally(), "scarecrow_northstar");
    // Read before the focus exists, as the measure for the boosted value. Multiplying by 3 before
    // halving loses less to integer division.
    const int plainPower = spell->GetPowerTextValue();
    PlayRound("scarecrow_spellblast");
    EXPECT_TRUE(Has(Ally(), "scarecrow_focus"));
    EXPECT_GT(spell->GetPowerTextValue(), plainPower * 3 / 2);
    Use(Ally(), "scarecrow_northstar", Foe());
    // The cast used the stronger variant of the effect, and the focus is spent with it.
    EXPECT_EQ(ActionsOf(spell).front()->Outputs.front()->PropertyID, "scarecrow_northstar_starlit");
    EXPECT_FALSE(Has(Ally(), "scarecrow_focus"));
}

TEST_F(AbilityTriggersTest, SomeAbilitiesActAsTheFightBegins)
{
    StartBattle({.Player = {"dizuzir"}, .Waves = {{"enemy_beetle", "enemy_wisp"}}, .Hazards = {"hazard_wellspring"}});
    // Checked straight after the start, with no card used and no time run by the test.
    EXPECT_GT(Foe()->Shield, 0);
    EXPECT_TRUE(Has(Foe(0), "hazard_wellspring") && Has(Foe(1), "hazard_wellspring"));
    EXPECT_FALSE(Has(Ally(), "hazard_wellspring"));
}

TEST_F(AbilityTriggersTest, ACompanionIsRelitOnceItHasFallen)
{
    StartBattle({.Player = {"tinman", "comp_tallow", "comp_burr"}, .Waves = {{"enemy_bellwarden"}}});
    const Ref<AbilityController> card = Give(Ally(1), "comp_relight");
    const Ref<ActorController> fallen = Ally(2);
    // With mana provided, the refusal on the next line comes from there being nobody to relight.
    Ally(1)->SetMana(10);
    EXPECT_FALSE(card->CanUse(Ally(1)));
    fallen->Kill();
    // The death may take a while to complete, so the card is polled until it becomes usable.
    ASSERT_TRUE(RunUntil([&] { return card->CanUse(Ally(1)); }));

    Play(card);
    ASSERT_TRUE(RunUntil([&] { return !fallen->Dead(); }, 5));
    // Integer arithmetic rounds down: a maximum of 333 would give 133.
    EXPECT_EQ(fallen->Health, fallen->MaxHealth * 40 / 100);
    // The same actor is back in the pool, not a new one in its place.
    EXPECT_TRUE(Battle()->Factory()->ActorPool().Contains(fallen));
}

}  // namespace
