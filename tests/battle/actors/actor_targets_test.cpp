/*
 * Checks whom an actor's abilities would hit, in a battle of three against three that is staged
 * but not fought. The tests arrange it by hand: they move bodies along a row, mark one enemy as
 * targeted or declare actors dead, and then ask an actor for its targets. The spread patterns go
 * by the distance between bodies, so an expected list of positions holds only for the spacing set
 * last.
 */
#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_factory.h"
#include "core/random_utility.h"
#include "tests/battle/actors/actor_test.h"

using GameplayCommon::FactionTypes;
using GameplayCommon::TargetTypes;
using testing::ElementsAre;

class ActorTargetsTest : public ActorTest {
protected:
    // The bodies exist only once the battle is staged, so the line-up comes second. Spacing 3 puts
    // positions 0, 1 and 2 at x = 0, -3 and 3.
    ActorTargetsTest()
    {
        Stage({"lion", "comp_burr", "comp_tallow"}, {"enemy_magpie", "enemy_wisp", "enemy_beetle"});
        LineUp(3);
    }

    /// The enemies stand in a row: position 2 on the lead's right hand, position 1 on its left.
    static void LineUp(float spacing)
    {
        for (const auto& [position, x] : {std::pair(0, 0.0f), std::pair(1, -spacing), std::pair(2, spacing)}) {
            const Ref<SceneObject> body = Foe(position)->Object();
            // The parent is moved and the body's own local pose cleared, so the body stands
            // exactly on its mark. An offset left on the body would change the distances that the
            // patterns measure.
            body->Parent()->SetLocalPose({x, 0, 0}, engine::Euler(0, 0, 0), Vec3(1));
            body->ResetLocalPose();
        }
    }

    /// The positions that the hero hits with that enemy selected.
    static List<int> Hit(TargetTypes pattern, int selected)
    {
        // All three flags are written on each call, so an earlier selection cannot linger. A
        // selection of -1 matches no position and leaves nobody targeted.
        for (int position = 0; position < 3; ++position)
            Foe(position)->Target(position == selected);
        // The order of the result is kept, so the tests check who comes first as well as who is
        // hit.
        return Hero()->GetTargetsFromType(FactionTypes::ENEMY, pattern, true).Map([](const auto& actor) {
            return actor->PositionIndex;
        });
    }
};

TEST_F(ActorTargetsTest, PatternsSpreadFromTheSelectedEnemy)
{
    constexpr int Nobody = -1;
    // At spacing 3 both neighbours of enemy 0 are equally far, and the right one, position 2,
    // comes first: DOUBLE gives 0, 2 and ADJACENT gives 2, 1. From an end only the middle enemy is
    // near: AOE at 2 leaves out position 1, which is 6 away. TRIPLE at 2 lists by position instead
    // of starting with the selected enemy. Without a selection, SINGLE falls back to the lead.
    const struct {
        TargetTypes Pattern;
        int Selected;
        List<int> Expected;
    } cases[] = {
        {TargetTypes::SINGLE, Nobody, {0}},
        {TargetTypes::SINGLE, 2, {2}},
        {TargetTypes::DOUBLE, 0, {0, 2}},
        {TargetTypes::DOUBLE, 1, {1, 0}},
        {TargetTypes::DOUBLE, 2, {2, 0}},
        {TargetTypes::TRIPLE, 2, {0, 1, 2}},
        {TargetTypes::ADJACENT, 0, {2, 1}},
        {TargetTypes::ADJACENT, 1, {0}},
        {TargetTypes::AOE, 0, {0, 2, 1}},
        {TargetTypes::AOE, 2, {2, 0}},
    };
    for (const auto& [pattern, selected, expected] : cases)
        EXPECT_EQ(Hit(pattern, selected), expected) << EnumName(pattern) << " at " << selected;

    // From position 1 the middle enemy is now 2 away and the far end 4, both on the same side.
    LineUp(2);
    EXPECT_THAT(Hit(TargetTypes::AOE, 1), ElementsAre(1, 0)) << "only the nearer of two on one side";
    // Both neighbours are 5 away and out of reach, while at 3 both were hit.
    LineUp(5);
    EXPECT_THAT(Hit(TargetTypes::AOE, 0), ElementsAre(0));
    LineUp(3);
    // The dead drop out of each pattern: DOUBLE at 0 takes position 1 in place of 2, and a
    // selection that points at a dead enemy gives way to the lead.
    Foe(2)->SetDead(true);
    EXPECT_THAT(Hit(TargetTypes::DOUBLE, 0), ElementsAre(0, 1));
    EXPECT_THAT(Hit(TargetTypes::SINGLE, 2), ElementsAre(0));
}

TEST_F(ActorTargetsTest, FactionsAreSeenFromTheActor)
{
    const auto [burr, wisp] = std::pair(Ally(1), Foe(1));
    EXPECT_THAT(burr->GetTargetsFromType(FactionTypes::FRIENDLY, TargetTypes::SINGLE, true), ElementsAre(burr));
    // With the last argument false the actor leaves itself out, so the single friendly target is
    // the lead instead of the actor that asks.
    EXPECT_THAT(burr->GetTargetsFromType(FactionTypes::FRIENDLY, TargetTypes::SINGLE, false), ElementsAre(Hero()));
    EXPECT_THAT(burr->GetTargetsFromType(FactionTypes::FRIENDLY, TargetTypes::ADJACENT_ALL, false),
        ElementsAre(Hero(), Ally(2)));
    EXPECT_THAT(wisp->GetActorsOfFaction(FactionTypes::ENEMY, true), ElementsAre(Hero(), burr, Ally(2)));
    // Six actors less the one that asks.
    EXPECT_EQ(burr->GetActorsOfFaction(FactionTypes::ALL, false).Count(), 5);
    EXPECT_EQ(Battle()->Factory()->ActorPool().Count(), 6);

    wisp->SetDead(true);
    Battle()->Factory()->RemoveActor(wisp, false);
    EXPECT_THAT(burr->GetTargetsFromType(FactionTypes::ENEMY_DEAD, TargetTypes::SINGLE, false), ElementsAre(wisp));
    // The form that returns one actor finds nobody, although the list form has just answered the
    // same question with the dead enemy.
    EXPECT_FALSE(burr->GetTargetFromType(FactionTypes::ENEMY_DEAD, TargetTypes::SINGLE, false));
    EXPECT_TRUE(burr->GetTargetsFromType(FactionTypes::FRIENDLY_DEAD, TargetTypes::AOE, false).IsEmpty());

    EXPECT_EQ(burr->GetCompanionTargetOverride(), Foe(2));
    EXPECT_EQ(Ally(2)->GetCompanionTargetOverride(), Foe(0));
}

TEST_F(ActorTargetsTest, ARandomTargetIsOneSeededDraw)
{
    RandomUtility::SetSeed(11);
    List<int> expected;
    for (int i = 0; i < 12; ++i)
        expected.Add(RandomUtility::RandRange_Deterministic(0, 3));

    // Setting the seed again replays the same stream, so each lookup must use exactly one draw.
    // One more draw anywhere in it would shift the positions that follow.
    RandomUtility::SetSeed(11);
    for (const int position : expected)
        EXPECT_THAT(Hit(TargetTypes::RANDOM, 0), ElementsAre(position));
}

TEST_F(ActorTargetsTest, RangeIsMeasuredAlongTheGround)
{
    const Ref<SceneObject> source = SceneObject::Create();
    const List<Ref<SceneObject>> objects{SceneObject::Create(), SceneObject::Create()};
    objects[0]->SetPosition({0, 0, 4});
    // Along the ground this object is 3.05 away and beats the one at 4. With its height of 20
    // counted it would be about 20.2 away and lose.
    objects[1]->SetPosition({3.05f, 20, 0});
    EXPECT_EQ(ActorController::GetClosestTarget(objects, source), objects[1]);

    const Ref<AbilityController> ability = Hero()->GetInnateAbility();
    // The range has a small margin: 3.05 still passes for 3 but not for 2.9. One object in reach
    // is enough, as the other stands at 4.
    ability->MinUseDistance = 3;
    EXPECT_TRUE(ActorController::InAbilityRange(objects, source, ability));
    ability->MinUseDistance = 2.9f;
    EXPECT_FALSE(ActorController::InAbilityRange(objects, source, ability));
}
