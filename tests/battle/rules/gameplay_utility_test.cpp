/*
 * Checks the free helpers that the battle rules share: ordering and reviving the actors of a side,
 * delayed callbacks, loading character models, and small list functions. The tests of the sides
 * need a whole battle, those of callbacks and models only the game data and a running scene, and
 * those of lists nothing at all.
 */
#include "battle/rules/gameplay_utility.h"

#include "battle/actors/actor_factory.h"
#include "client/data/model/heroes/character.h"
#include "engine/assets/content_index.h"
#include "tests/battle/rules/duel_test.h"

using namespace GameplayCommon;
using namespace GameplayUtility;
using testing::ElementsAre;

namespace {

using Sides = DuelTest;

TEST_F(Sides, AreOrderedAsThePlayerSeesThem)
{
    const List<Ref<ActorController>> foes = {Foe(0), Foe(1), Foe(2)};
    const auto positions = [&foes](TargetOrder order) {
        return ReorderTargets(foes, order).Map([](const auto& actor) { return actor->PositionIndex; });
    };
    EXPECT_THAT(positions(TargetOrder::DEFAULT), ElementsAre(0, 1, 2));
    // Position 0 stands in the middle, with 2 to the left and 1 to the right on the opponents'
    // side.
    EXPECT_THAT(positions(TargetOrder::LEFT_TO_RIGHT), ElementsAre(2, 0, 1));
    EXPECT_THAT(positions(TargetOrder::RIGHT_TO_LEFT), ElementsAre(1, 0, 2));
    // The player's side is a mirror image, so the same three actors now read the other way round.
    for (const auto& actor : foes)
        actor->OwnerID = Owners::Player;
    EXPECT_THAT(positions(TargetOrder::LEFT_TO_RIGHT), ElementsAre(1, 0, 2));

    // The faction is meant from the acting side: an enemy of the opponent is one of the player's
    // own.
    EXPECT_EQ(GetLocatorIDForTarget("opponent", FactionTypes::ENEMY_DEAD), "friendly");
    EXPECT_EQ(GetLocatorIDForTarget("opponent", FactionTypes::ALL), "enemy");
}

TEST_F(Sides, OpponentsCanOnlyBeRevivedInTheirWave)
{
    // Nobody has died yet, so there is no one to revive.
    EXPECT_FALSE(CanRevive("opponent"));
    const auto fallen = Foe(1);
    for (const auto& actor : {Hero, fallen, Foe(2)})
        actor->SetDead(true);
    // A fallen actor that has been deactivated can still be revived, but is listed after those
    // still active. The dead hero belongs to the other side and is left out.
    Battle()->Factory()->DeactivateActor(fallen);
    EXPECT_THAT(GetReviveableActors("opponent"), ElementsAre(Foe(2), fallen));

    // The opponents fell in wave 0, and moving on to the next wave puts them out of reach. The
    // player's side keeps its dead across waves.
    Battle()->CurrentWaveIndex = 1;
    EXPECT_FALSE(CanRevive("opponent"));
    EXPECT_TRUE(CanRevive("player"));
}

using BattleUtilities = GamedataTest;

TEST_F(BattleUtilities, CallBackAfterADelayOrOnArrival)
{
    Initialize();
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    const auto doomed = Spawn<GameplayUtilityHost>();
    // An empty host ties the delay to nothing, whereas the second one depends on `doomed` and is
    // dropped along with it. Only one of the two calls arrives.
    Delay({}, 0.5f, count);
    Delay(doomed, 0.5f, count);
    engine::Destroy(doomed);
    RunFor(0.4);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);

    const auto runner = SceneObject::Create();
    const auto goal = SceneObject::Create();
    goal->SetPosition({5, 0, 0});
    // The distance is exactly 5, and the limit itself counts as near. The call comes at once,
    // without a frame in between.
    WaitUntilNear({}, runner, goal, 5, count);
    EXPECT_EQ(calls, 2) << "it is there already";
    WaitUntilNear({}, runner, goal, 1, count);
    RunFrames(3);
    EXPECT_EQ(calls, 2);
    // A goal that disappears ends the wait with the callback, so whoever waits is not left
    // hanging.
    engine::Destroy(goal);
    RunFrames(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(BattleUtilities, LoadAnEvolutionsModelOrElseThePlainOne)
{
    engine::ContentIndex::Add("bundles/characters_bundle/chr_test.yaml", "{}");
    // The file's number is one above the evolution's index: index 2 loads `evo3`. Index 1 would
    // need an `evo2`, which isn't there, and falls back to the plain model.
    engine::ContentIndex::Add("bundles/characters_bundle/chr_test_evo3.yaml", "{}");
    SetRow("characters", "{id: lion, mid: chr_test}");
    const auto hero = Character::CreateCharacter("lion", 1);

    Ref<SceneObject> model;
    LoadCharacterModelAsync(hero, 1, [&model](Ref<SceneObject> loaded) { model = loaded; });
    ASSERT_TRUE(RunUntil([&model] { return bool(model); }));
    EXPECT_EQ(model->Name(), "chr_test");
    // The same object comes back, so a model that is already loaded is not built a second time.
    EXPECT_EQ(LoadCharacterModel(hero), model);
    EXPECT_EQ(LoadCharacterModel(hero, 1), model);
    EXPECT_EQ(LoadCharacterModel(hero, 2)->Name(), "chr_test_evo3");
}

TEST(BattleLists, PickByEvolutionAndJoin)
{
    const List<int> byEvolution = {1, 2};
    // An index outside the list is moved to its nearest end, and the fallback of 9 is used only
    // when the list is empty.
    EXPECT_EQ(ValueFromListByIndex(-1, byEvolution, 9), 1);
    EXPECT_EQ(ValueFromListByIndex(5, byEvolution, 9), 2);
    EXPECT_EQ(ValueFromListByIndex(0, List<int>(), 9), 9);
    // A separator is written only once there is some text before it. The leading empty entry
    // leaves no trace, while the one in the middle still gets its comma.
    EXPECT_EQ(Stringify(List<std::string>{"", "a", "", "b"}), "a, , b");
}

}  // namespace
