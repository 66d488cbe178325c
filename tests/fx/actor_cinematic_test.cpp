#include "battle/actors/actor_specifications.h"
#include "engine/render/renderer.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/actor/actor_cinematic_manager.h"
#include "tests/support/battle_test.h"

namespace {

class ActorCinematicTest : public BattleTest {
protected:
    ActorCinematicTest() { StartBattle({.Waves = {Lineup::Team(3, "enemy_snuffling")}}); }

    static Ptr<ActorCinematic> Cinematic(const std::string& settings)
    {
        return Make<ActorCinematic>("{ID: intro, " + settings + "}");
    }
    static bool IsShown(const Ref<ActorController>& actor) { return actor->ActorMeshRenderer()->IsEnabled(); }
};

TEST_F(ActorCinematicTest, EqualPrioritiesPlayTogetherWhileTheRestStayHidden)
{
    const int taunt = ActorAnimationControl::ANIM_STATES.IndexOf("taunt");
    for (const auto& [position, priority] : {std::pair(0, 5), std::pair(1, 1), std::pair(2, 5)}) {
        Foe(position)->ActorSpec()->Cinematics = {Cinematic(
            fmt::format("Priority: {}, Duration: {}, AnimStateIndex: {}, MoveOverrides: [{{OldMoveState: taunt}}]",
                priority, position + 1, taunt))};
    }
    Ally()->ActorSpec()->Cinematics = {Cinematic("LimitByWave: true, Wave: 1")};

    const Ref<ActorCinematicManager> manager = ActorCinematicManager::Instance();
    manager->QueueCinematics(
        ActorCinematicManager::GetCinematicsFromActors({Ally(), Foe(0), Foe(1), Foe(2)}), "intro", "");
    EXPECT_TRUE(manager->IsCinematicPlaying());
    manager->PlayQueue();
    RunFrames(2);
    EXPECT_TRUE(IsShown(Ally()) && IsShown(Foe(0)) && IsShown(Foe(2)));
    EXPECT_TRUE(Foe(0)->ActorAnimControl->IsPlaying("taunt") && Foe(2)->ActorAnimControl->HasMoveOverride("taunt"));

    RunFor(2.8);
    EXPECT_FALSE(IsShown(Foe(1)));
    RunFor(0.4);
    EXPECT_TRUE(IsShown(Foe(1)) && manager->IsCinematicPlaying());
    EXPECT_FALSE(Foe(2)->ActorAnimControl->HasMoveOverride("taunt"));
    RunFor(2);
    EXPECT_FALSE(manager->IsCinematicPlaying());
}

TEST_F(ActorCinematicTest, IsFilteredByIdLevelAndQuality)
{
    const Ptr<ActorCinematic> cinematic = Cinematic("LevelFilters: [{Level: Old_Mill}]");
    EXPECT_TRUE(cinematic->CanPlay("", "") && cinematic->CanPlay("intro", "old_mill"));
    EXPECT_FALSE(cinematic->CanPlay("Intro", "") || cinematic->CanPlay("intro", "mere"));

    const Ptr<ActorCinematic> costly = Cinematic("QualitySettings: [{QualityRequirementIndex: 3}]");
    EXPECT_TRUE(costly->CanPlayOnQuality("high"));
    EXPECT_FALSE(costly->CanPlayOnQuality("Medium"));
    EXPECT_TRUE(Cinematic("QualitySettings: [{}]")->CanPlayOnQuality("Low"));
}

}  // namespace
