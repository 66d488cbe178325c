/*
 * Takes ability cards through their use in a staged battle and checks what comes of it: events,
 * hit values, the actors' places, mana, cooldowns and the outputs left behind. Most tests call
 * Begin, get a card's controller from Give, run it with Use or Play, and then read the controller,
 * the actors or the events that the fixture heard. Table rows are changed with SetRow before
 * Begin. A use is complete before its actor is back in place, so tests call AwaitRest before they
 * look at the final position or use the same actor again.
 */
#include "battle/actors/actor_factory.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_action.h"
#include "engine/assets/content_index.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/actor/actor_root_motion.h"
#include "tests/battle/abilities/ability_test.h"

namespace {

using enum AbilityEvents;
using engine::Distance;
using testing::Each;
using testing::ElementsAre;
using ZANTHLogic::Variables::ComparisonTypes;

using AbilityUseTest = AbilityTest;

Vec3 PlaceOf(const Ref<ActorController>& actor)
{
    return actor->Object()->Position();
}

// Keeps the hits in order. The cast cuts a fraction off instead of rounding it.
List<int> ValuesOf(const List<Ptr<AbilityEventArgs>>& hits)
{
    return hits.Map([](const auto& hit) { return static_cast<int>(hit->HitValue); });
}

struct Pace {
    int FramesPerSecond;
    float Speed;
};

class EveryCard : public AbilityTest, public testing::WithParamInterface<Pace> {};

// Uses the same actor for card after card, so each use has to leave it idle and at home for the
// next one to start from a known state.
TEST_P(EveryCard, LandsItsOutputsAndReturnsItsActorToIdle)
{
    Begin();
    engine::Time::SetTargetFrameRate(GetParam().FramesPerSecond);
    Battle()->SetBattleTimeScale(GetParam().Speed);
    const Ref<ActorController> actor = Ally(1);
    const Vec3 home = PlaceOf(actor);
    for (const Ptr<AbilityData>& row : Tables()->Abilities->Items) {
        const Ref<AbilityController> original = AbilityController::GetAbilityController(row->ID);
        // No ally has died in this battle, so a card that needs dead ones has nobody to be used
        // on.
        if (!original->ActivateMoveAndAnim || original->RequiresDeadAllies)
            continue;
        SCOPED_TRACE(row->ID);
        const Ref<AbilityController> card = Give(actor, row->ID);
        Use(actor, row->ID, Foe());

        // The next turn may begin as soon as a use is complete, so nothing may still be in flight.
        ASSERT_FALSE(ActionsOf(card).IsEmpty());
        // The list was checked for being empty first, since this loop would pass without testing
        // anything. A target still in the hit dict has outputs that were readied but have not
        // landed.
        for (const Ptr<OutputAction>& action : ActionsOf(card)) {
            EXPECT_FALSE(action->Outputs.IsEmpty() || card->InHitDict(action->ActionTarget)) << action->ActionID;
            for (const Ptr<OutputData>& output : action->Outputs)
                EXPECT_TRUE(output->Activated) << output->ToString();
        }
        // Asserted rather than expected: if the card never comes to rest, going on would start the
        // next one on a busy actor.
        ASSERT_TRUE(AwaitRest(card));
        EXPECT_EQ(actor->ActorState(), ActorStates::IDLE);
        EXPECT_THAT(PlaceOf(actor), IsNear(home));
    }
}

// Speed 1 at 30 frames and speed 2 at 60 both advance the battle by 1/30 second a frame, while
// speed 3 at 15 advances it by 0.2, which makes timed steps easy to overshoot. The parameters
// become part of the test name, which may hold only letters, digits and underscores, so a
// fractional speed would need another format.
INSTANTIATE_TEST_SUITE_P(, EveryCard, testing::Values(Pace{30, 1}, Pace{60, 2}, Pace{15, 3}),
    [](const auto& test) { return fmt::format("Speed{}At{}", test.param.Speed, test.param.FramesPerSecond); });

TEST_F(AbilityUseTest, AMeleeCardRunsUpStrikesAndIsCompleteAsItTurnsBack)
{
    Begin();
    const Ref<AbilityController> card = Give(Ally(1), "enemy_scratch");
    // Registered before the use, or ACTIVATE would go unheard.
    card->RegisterForEvents(this);
    Use(Ally(1), "enemy_scratch", Foe(2));
    // Use returns while the actor still stands at striking distance with its way back just begun,
    // so both the position and MovingActor have to be read before AwaitRest.
    EXPECT_NEAR(Distance(PlaceOf(Ally(1)), PlaceOf(Foe(2))), card->MinUseDistance, 0.01f);
    EXPECT_TRUE(card->MovingActor);
    EXPECT_LT(Foe(2)->Health, PlentyOfHealth);

    AwaitRest(card);
    // Two overlaps matter in this order. ACTION_START comes before MOVE_TO_TARGET_END, so the
    // strike begins during the run-up, and DEACTIVATE comes before MOVE_TO_ORIGIN_END, so the card
    // is done while its user is still on the way home.
    EXPECT_THAT(HeardTypes(),
        ElementsAre(ACTIVATE, MOVE_TO_TARGET_START, ACTION_START, MOVE_TO_TARGET_END, HIT, ACTION_END,
            MOVE_TO_ORIGIN_START, DEACTIVATE, MOVE_TO_ORIGIN_END, IDLE_START));

    Play(card);
    // Conditions read the card's own history under lower-case names. It has to be as long as what
    // the listener heard and begin with the activation.
    const List<std::string> history = card->GetVariable(ComparisonTypes::LIST, "prev_events").L;
    EXPECT_EQ(history.Count(), Heard.Count());
    EXPECT_EQ(history.front(), "activate");
}

TEST_F(AbilityUseTest, RootMotionCarriesTheActorToTheSameSpot)
{
    Begin();
    const Ref<AbilityController> card = Give(Ally(1), "enemy_scratch");
    card->UseRootMotion = true;
    const Ref<ActorAnimationControl> figure = Ally(1)->ActorAnimControl;
    figure->ReplaceClip(figure->GetClip("DefaultMoveIntro"), figure->GetAnimOverrideClipName("DefaultWalk"));
    for (const float speed : {1.0f, 3.0f}) {
        Battle()->SetBattleTimeScale(speed);
        Use(Ally(1), "enemy_scratch", Foe(2));
        // The tolerance grows with the speed, 0.8 at 1 and 2.4 at 3, because a faster battle
        // covers more ground in one frame. Movement without root motion is held to 0.01 in the
        // test before.
        EXPECT_NEAR(Distance(PlaceOf(Ally(1)), PlaceOf(Foe(2))), card->MinUseDistance, 0.8f * speed) << speed;
        AwaitRest(card);
    }
}

TEST_F(AbilityUseTest, WaitsTwoSecondsAtMostForTargetsToStandInTheirPlaces)
{
    Begin();
    const Ref<AbilityController> card = Give(Ally(1), "comp_sling");
    const Vec3 home = PlaceOf(Foe(1));
    // Moves a target one unit off its place, has it return after the given time, and measures how
    // long the card stays in its IDLE state after being activated. Resting comes after the
    // measurement, so it does not count towards it.
    const auto waited = [&](float comesBackAfter) {
        Foe(1)->Object()->SetPosition(home + Vec3(1, 0, 0));
        Foe(1)->CallAfter(comesBackAfter, [&] { Foe(1)->Object()->SetPosition(home); });
        const float start = engine::Time::Now();
        card->Activate(New<AbilityUseConfig>(Ally(1)));
        RunUntil([&] { return card->CurrentState() != AbilityController::AbilityStates::IDLE; });
        const float seconds = engine::Time::Now() - start;
        AwaitRest(card);
        return seconds;
    };
    // A target back after 0.5 seconds lets the card start at once. One that needs 2.5 is not
    // waited for: the card starts at 2.
    EXPECT_NEAR(waited(0.5f), 0.5f, 0.1f);
    EXPECT_NEAR(waited(2.5f), 2, 0.1f);
}

TEST_F(AbilityUseTest, IsUsableByHandManaCooldownLimitAndTheDead)
{
    SetRow("abilities", "{id: comp_bristle, Cooldown: 2}");
    Begin();
    const Ref<ActorController> actor = Ally(1);
    const Ref<AbilityController> card = actor->GetAbility("comp_bristle");
    card->ActivateMoveAndAnim = false;
    card->MaxActivationCount = 2;
    // The card costs 3 mana, as the later drop from 10 to 7 shows, so 2 is too little.
    actor->SetMana(2);
    EXPECT_FALSE(card->CanUse(actor));
    actor->SetMana(10);
    EXPECT_TRUE(card->CanUse(actor));
    // The card belongs to the first actor's hand; another actor and an empty reference are both
    // refused.
    EXPECT_FALSE(card->CanUse(Ally(2)) || card->CanUse({}));
    card->RequiresDeadAllies = true;
    EXPECT_FALSE(card->CanUse(actor));
    card->RequiresDeadAllies = false;

    actor->SetTurn(5);
    card->Activate(New<AbilityUseConfig>(actor));
    EXPECT_EQ(actor->CurrentMana(), 7);
    // Cooldown is counted in turns from the one of the use: used on turn 5 with a cooldown of 2,
    // it has 2 left on turn 5, 1 on turn 6 and 0 on turn 7, when it is usable again.
    for (const int remaining : {2, 1, 0}) {
        EXPECT_EQ(card->GetRemainingCooldown(actor), remaining);
        EXPECT_EQ(card->CanUse(actor), remaining == 0);
        actor->SetTurn(actor->TurnCount() + 1);
    }

    const auto free = New<AbilityUseConfig>(actor);
    free->ConsumeMana = free->ConsumeCooldown = false;
    card->Activate(free);
    EXPECT_EQ(actor->CurrentMana(), 7);
    EXPECT_FALSE(card->IsOnCooldown(actor));
    // Mana suffices and no cooldown runs, yet the card is refused: a free use still counts towards
    // MaxActivationCount, and this was the second of two.
    EXPECT_FALSE(card->CanUse(actor));
    // Without animation it has readied its outputs, but landed none.
    EXPECT_TRUE(card->InHitDict(Ally()));
    EXPECT_EQ(Ally()->Shield, 0);
}

TEST_F(AbilityUseTest, ItsCompletionMayStartItAgainAndItNeedsNoMove)
{
    Begin();
    for (const char* id : {"comp_sling", "enemy_scratch"}) {
        for (const bool hasMove : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, move: {}", id, hasMove));
            const Ref<AbilityController> card = Give(Ally(1), id);
            if (!hasMove)
                card->MoveId.clear();
            int completions = 0;
            const auto config = New<AbilityUseConfig>(Ally(1));
            // Starts the card again from inside its own completion, with the config it already
            // holds, so this same callback runs a second time. The counter stops it there. It
            // captures locals by reference, so both completions must arrive before the loop body
            // ends.
            config->OnComplete = [&] {
                if (++completions == 1)
                    card->Activate(card->AbilityConfig);
            };
            card->Activate(config);
            ASSERT_TRUE(RunUntil([&] { return completions == 2; }, 15) && AwaitRest(card));
        }
    }
}

TEST_F(AbilityUseTest, AnIdWithoutAFolderHasNoTemplate)
{
    // Even with a file in a folder of that name, the bare id "lion" finds no template, and neither
    // does "lion_none", whose folder part matches but whose card does not exist.
    engine::ContentIndex::Add("bundles/abilities_bundle/lion/lion.yaml", "use: cards/ranged");
    EXPECT_FALSE(AbilityController::GetAbilityController("lion"));
    EXPECT_FALSE(AbilityController::GetAbilityController("lion_none"));
    EXPECT_THAT(AbilityController::GetAvailableAbilities("lion"), testing::IsEmpty());
    // Each also passes on an empty list, hence the separate check that something was found.
    EXPECT_THAT(AbilityController::GetAvailableAbilities("lion_oilskin"),
        testing::AllOf(testing::Not(testing::IsEmpty()), Each(testing::HasSubstr("/lion/"))));
    EXPECT_EQ(AbilityController::LoadAllAbilitiesTemplates().Count(), Tables()->Abilities->Items.Count());
}

TEST_F(AbilityUseTest, OneHitEventLandsOnBothTargetsWithItsGroupsShare)
{
    Begin();
    const Ref<AbilityController> card = Give(Ally(1), "dizuzir_lamplightwaltz");
    Play(card);
    // Two hit events with two targets each: the first gives 40 to both, the second 60 to both.
    // Hits 0 and 2 therefore share a target, while 0 and 1 do not.
    ASSERT_THAT(ValuesOf(Hits()), ElementsAre(40, 40, 60, 60));
    EXPECT_EQ(Hits()[2]->Targets, Hits()[0]->Targets);
    EXPECT_NE(Hits()[1]->Targets, Hits()[0]->Targets);
    EXPECT_EQ(Foe()->PropertiesControl()->CountById("dizuzir_lamplightwaltz_bleed"), 1);

    Foe(1)->Kill();
    Foe(2)->Kill();
    Play(card);
    // The survivor keeps its shares of 40 and 60; those of the dead are not passed on to it.
    EXPECT_THAT(ValuesOf(Hits()), ElementsAre(40, 60));
}

TEST_F(AbilityUseTest, SharesLeftOpenAreFullAtFirstAndEqualLater)
{
    Begin();
    const Ref<AbilityController> card = Give(Ally(1), "dizuzir_backalleyblades");
    card->HitValues.Clear();
    Play(card);
    // With no shares set, the first play gives each hit the full 100. The second splits it over
    // the two hits, 100 / 2 = 50.
    EXPECT_THAT(ValuesOf(Hits()), ElementsAre(100, 100));
    Play(card);
    EXPECT_THAT(ValuesOf(Hits()), ElementsAre(50, 50));

    card->HitValues[0].PrimaryHitValue = 0.25f;
    card->HitValues[0].SecondaryMultiplier = 0.5f;
    // 0.25 * 0.5 is 12.5 percent, cut to 12.
    EXPECT_EQ(card->GetHitValue(0, 1), 12);
    EXPECT_EQ(card->GetHitValue(2, -1), 100);
}

TEST_F(AbilityUseTest, RandomHitsSpareThoseWhomEarlierOnesWillKill)
{
    Begin();
    Foe(0)->Health = Foe(1)->Health = 1;
    const Ref<AbilityController> card = Give(Ally(1), "dizuzir_thousandmoths");
    const auto config = New<AbilityUseConfig>(Ally(1));
    config->TargetOverride = Foe(0);
    // Activating already picks the target of each hit, and they are counted before any frame runs.
    // Nothing has landed yet, so sparing a foe rests on the damage foreseen for it, not on its
    // being dead.
    card->Activate(config);

    const auto hitsOn = [&](int position) {
        return ActionsOf(card).Count([&](const auto& action) { return action->ActionTarget == Foe(position); });
    };
    // One hit is enough for a foe with 1 health. The override gets exactly one, the second foe one
    // at most, and the remaining four or five of the six go to the third.
    EXPECT_EQ(hitsOn(0), 1);
    EXPECT_LE(hitsOn(1), 1);
    EXPECT_EQ(hitsOn(0) + hitsOn(1) + hitsOn(2), 6);
    EXPECT_EQ(Battle()->Factory()->ActorPool().Count(), 6);
}

TEST_F(AbilityUseTest, SecondaryTargetsTakeTheirShare)
{
    Begin();
    Play(Give(Ally(1), "jack_paperweight"));
    // The main target takes 100 and the two others 35 each, in whatever order the hits arrive.
    EXPECT_THAT(ValuesOf(Hits()), testing::UnorderedElementsAre(100, 35, 35));
    for (const int position : {1, 2}) {
        EXPECT_LT(Foe(position)->Health, PlentyOfHealth);
        EXPECT_GT(Foe(position)->Health, Foe()->Health);
    }
}

TEST_F(AbilityUseTest, AnEffectWhoseDependencyHoldsReplacesItsSibling)
{
    Begin();
    const Ref<AbilityController> card = Give(Ally(1), "dizuzir_snuffout");
    const auto effectsOfAUse = [&] {
        Play(card);
        return ActionsOf(card).front()->Outputs.Map([](const auto& output) { return output->PropertyID; });
    };
    EXPECT_THAT(effectsOfAUse(), ElementsAre("dizuzir_snuffout"));
    // A third of the health makes the finishing effect's dependency hold. The list still has one
    // entry, so the effect takes its sibling's place instead of joining it.
    Foe()->Health = PlentyOfHealth / 3;
    EXPECT_THAT(effectsOfAUse(), ElementsAre("dizuzir_snuffout_finish"));
}

}  // namespace
