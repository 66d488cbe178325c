/*
 * Follows one hero through a turn, from the filling of its mana to the end, and also covers runs
 * to a point. The fixture puts the hero and one enemy into a fight without an intro; the tests
 * start turns themselves, let time pass and read the stages from an event log. A turn counts as
 * over once the hero is the actor of the previous turn.
 */
#include "battle/actors/ability_controller.h"
#include "fx/actor/actor_root_motion.h"
#include "tests/battle/actors/actor_test.h"

using enum ActorEvents;

class ActorTurnTest : public ActorTest {
protected:
    ActorTurnTest()
    {
        Stage({"tinman"}, {"enemy_magpie"});
        StartFighting();
        // With nobody under the AI, the turn that follows the hero's simply waits.
        Foe(0)->SetAI(false);
    }

    static std::string Stages(ActorLog& log)
    {
        // Reading the stages also empties the log, so a second reading shows only what came after
        // the first.
        return log.Take({MANA_FILLED, TURN_READYING, TURN_REFLEX_CHECK, TURN_READY, PLAYER_TURN_READY,
            ABILITY_COMPLETED, TURN_TIMED_OUT, TURN_COMPLETED});
    }

    static void RunUntilTurnEnds()
    {
        RunUntil([] { return ActorController::PreviousTurn() == Hero(); });
    }
};

TEST_F(ActorTurnTest, WaitsForACardAndThenFinishes)
{
    ActorLog log(Hero());
    Hero()->StartTurn();
    // Starting a turn that is already under way does nothing: the stages appear once and the
    // battle counts one turn.
    Hero()->StartTurn();
    RunFor(1);
    EXPECT_EQ(Stages(log), "MANA_FILLED(2) TURN_READYING TURN_REFLEX_CHECK TURN_READY PLAYER_TURN_READY");
    EXPECT_EQ(Hero()->ActionPhase(), ActionPhases::PLAYER_ACTIONS);
    EXPECT_EQ(Battle()->TurnCount, 1);

    const Ref<AbilityController> card = Hero()->GetInnateAbility();
    card->ActivateMoveAndAnim = false;
    Hero()->ActivateAbility(Hero()->GetAbilityConfig(card), card);
    RunUntilTurnEnds();
    EXPECT_THAT(Stages(log), testing::StartsWith("ABILITY_COMPLETED TURN_COMPLETED"));
    EXPECT_FALSE(Hero()->TurnSkipped());
}

TEST_F(ActorTurnTest, AReflexThatConsumesTheTurnTakesThePlaceOfTheAction)
{
    Hero()->GetInnateAbility()->ActivateMoveAndAnim = false;
    // The queued ability runs at the reflex check and uses up the turn, so TURN_READY and
    // PLAYER_TURN_READY do not appear.
    Hero()->AddAbilityToQueue(Hero()->GetInnateAbility(), false, true, false, false);
    ActorLog log(Hero());
    Hero()->StartTurn();
    RunUntilTurnEnds();
    EXPECT_THAT(Stages(log),
        testing::StartsWith("MANA_FILLED(2) TURN_READYING TURN_REFLEX_CHECK ABILITY_COMPLETED TURN_COMPLETED"));
    // The mark must be cleared by the time the turn has ended, or it would carry over to the next
    // one.
    EXPECT_FALSE(Hero()->TurnConsumed());
}

TEST_F(ActorTurnTest, DoesNotBeginWhileTheActorIsStillWalkingBack)
{
    const auto step = New<AbilityEventArgs>();
    step->EventType = AbilityEvents::MOVE_TO_ORIGIN_START;
    Hero()->OnAbilityEvent(step);
    // The start is held back, not lost: the count stays at 0 for a whole second and reaches 1
    // within two frames of the end of the walk, without another call.
    Hero()->StartTurn();
    RunFor(1);
    EXPECT_EQ(Hero()->TurnCount(), 0);

    step->EventType = AbilityEvents::MOVE_TO_ORIGIN_END;
    Hero()->OnAbilityEvent(step);
    RunFrames(2);
    EXPECT_EQ(Hero()->TurnCount(), 1);

    Hero()->TurnTimedOut();
    EXPECT_TRUE(Hero()->TurnSkipped());
}

TEST_F(ActorTurnTest, ARunEndsOnItsPointFacingTheFight)
{
    Hero()->ActorRootMotionControl->RunUsesRootMotion = false;
    const Ref<SceneObject> body = Hero()->Object();
    const Vec3 start = body->Position();
    int arrivals = 0;
    // A point 0.2 away counts as reached: the callback runs before the call returns, and the body
    // does not move.
    Hero()->RunToPoint(start + Vec3(0.2f, 0, 0), [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(body->Position(), start);

    const Vec3 point = start + Vec3(10, 0, 0);
    const float startTime = engine::Time::Now();
    Hero()->RunToPoint(point, [&] {
        ++arrivals;
        // Checked inside the callback, because the body must already be on the point when its
        // arrival is announced.
        EXPECT_THAT(body->Position(), IsNear(point));
    });
    RunUntil([&] { return arrivals == 2; });
    EXPECT_NEAR(engine::Time::Now() - startTime, 2.2f, 0.1f);
    EXPECT_THAT(body->Forward(), IsNear(engine::Normalized(Hero()->StartLookPosition - point)));
}
