#include "app/setup.h"
#include "base/json_binding.h"
#include "core/asset_manager.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/actor/actor_expression_control.h"
#include "fx/actor/foot_blob.h"
#include "fx/core/move.h"
#include "tests/support/engine_test.h"

namespace {

using engine::AnimationClip;
using engine::ContentIndex::Add;
using testing::ElementsAre;
using testing::IsEmpty;

class ActorAnimationTest : public EngineTest {
protected:
    ActorAnimationTest()
    {
        for (const std::string move : {"taunt", "bow", "wave"})
            Add("bundles/fx_bundle/Moves/m_doll_" + move + ".yaml", "Move: {targetAnim: {length: 0.5}}");
        Add("test/doll.yaml", R"(
use: figures/skeleton
Animator: {controller: {use: figures/actor, clips: {DefaultIdle: {name: own_idle, length: 2, wrap: loop}}}}
ActorAnimationControl: {UniqueMoveID: doll}
)");
        Setup::fromMenu = true;
        bool loaded = false;
        Spawn<AssetManager>()->LoadBundle("fx_bundle", [&](const std::string&) { loaded = true; });
        RunUntil([&] { return loaded; });
        _doll = Instantiate<ActorAnimationControl>("test/doll");
        _twin = Instantiate<ActorAnimationControl>("test/doll");
        RunFrames();
    }

    ~ActorAnimationTest() override { Setup::fromMenu = false; }

    static Ptr<AnimOverrideSpec> Spec(const std::string& defaultClip, const std::string& name)
    {
        const Ptr<AnimOverrideSpec> spec = New<AnimOverrideSpec>();
        spec->DefaultClip = defaultClip;
        spec->Clip = AnimationClip::Read(base::Json::ParseYaml("length: 0.4", "test"), name);
        return spec;
    }

    static Ptr<MoveOverrideData> TauntOverride(const std::string& move, int chance)
    {
        const Ptr<MoveOverrideData> data = New<MoveOverrideData>();
        data->OldMoveState = "taunt";
        data->NewMoveState = move;
        data->ChanceToOverride = chance;
        return data;
    }

    static std::string ClipFor(const Ref<ActorAnimationControl>& figure, std::string_view defaultClip)
    {
        return figure->ActorAnimator->Controller()->ClipFor(defaultClip)->Name;
    }

    static List<std::string> LiveMoves()
    {
        return engine::FindComponents<Move>().Map(
            [](const Ref<Move>& move) { return move->Object()->Name().substr(0, move->Object()->Name().find('(')); });
    }

    Ref<ActorAnimationControl> _doll;
    Ref<ActorAnimationControl> _twin;
};

TEST_F(ActorAnimationTest, AStatePlaysOneMoveAndReportsToEveryCallerWhenItIsLeft)
{
    List<std::string> reports;
    const auto report = [&](const std::string& state) { reports.Add(state); };
    _doll->Play("taunt", "m_doll_wave", report);
    _doll->Play("taunt", "", report);
    _twin->ActorAnimator->SetTrigger("hit_light");
    RunFrames(3);
    EXPECT_THAT(LiveMoves(), ElementsAre("m_doll_taunt"));
    EXPECT_THAT(reports, IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return !reports.IsEmpty(); }, 5));
    EXPECT_THAT(reports, ElementsAre("taunt", "taunt"));
    EXPECT_TRUE(_doll->IsPlaying("idle"));

    // Neither a later entry into the state nor another figure's plays a move.
    _doll->ActorAnimator->SetTrigger("taunt");
    _twin->Play("taunt", "m_doll_bow");
    RunFrames(3);
    EXPECT_THAT(LiveMoves(), ElementsAre("m_doll_bow"));
    DestroyImmediate(_twin->Object());
    RunFrames();
    EXPECT_THAT(LiveMoves(), IsEmpty());
}

TEST_F(ActorAnimationTest, AMoveOverrideWinsByItsChanceAndLendsItsClipsForTheState)
{
    const Ptr<MoveOverrideData> bow = TauntOverride("bow", 100);
    bow->OverrideAnims = true;
    bow->OptionalAnimOverride = {Spec("DefaultTaunt", "deep_bow")};
    _doll->AddMoveOverrides({TauntOverride("wave", 0), bow, bow});
    EXPECT_EQ(_doll->MoveOverrides.Count(), 2);

    bool done = false;
    _doll->Play("taunt", "m_doll_taunt", [&](const std::string&) { done = true; });
    RunFrames(3);
    EXPECT_THAT(LiveMoves(), ElementsAre("m_doll_bow"));
    EXPECT_EQ(ClipFor(_doll, "DefaultTaunt"), "deep_bow");

    ASSERT_TRUE(RunUntil([&] { return done; }, 5));
    EXPECT_EQ(ClipFor(_doll, "DefaultTaunt"), "DefaultTaunt");
}

TEST_F(ActorAnimationTest, TheFirstOverrideOfAClipHoldsOnThatFigureUntilItIsRemoved)
{
    for (const auto& [defaultClip, own] :
        {std::pair("DefaultIdle", "own_idle"), std::pair("DefaultWalk", "DefaultWalk")}) {
        _doll->AddAnimOverrides({Spec(defaultClip, "first"), Spec(defaultClip, "second"), Spec("Unknown", "third")});
        EXPECT_EQ(ClipFor(_doll, defaultClip), "first");
        EXPECT_EQ(ClipFor(_twin, defaultClip), own);

        _doll->RemoveAnimOverride(defaultClip);
        EXPECT_EQ(ClipFor(_doll, defaultClip), own);
        EXPECT_FALSE(_doll->IsOverrideActive(defaultClip));
    }
}

TEST_F(ActorAnimationTest, ASpecThatIsAppliedTwiceLeavesNoMoveOverrideBehind)
{
    const Ptr<MoveOverrideData> designers = TauntOverride("bow", 100);
    _doll->AddMoveOverride(designers);
    const Ptr<AnimOverrideSpec> spec = Spec("DefaultTaunt", "deep_bow");
    spec->CreateMoveOverride = true;
    spec->OldMoveState = "taunt";
    spec->NewMoveState = "bow";

    _doll->AddAnimOverrides({spec});
    _doll->AddAnimOverrides({spec});
    EXPECT_EQ(_doll->MoveOverrides.Count(), 2);
    _doll->RemoveAnimOverrides({spec});
    EXPECT_THAT(_doll->MoveOverrides, ElementsAre(designers));
}

TEST_F(ActorAnimationTest, EveryAbilityMoveLendsTheActionItsClip)
{
    for (const char* id : {"m_doll_bow", "m_doll_wave"}) {
        const Ref<Move> move = _doll->PlayMove(id, {}, {}, true);
        EXPECT_EQ(_doll->ActorAnimator->Controller()->ClipFor("Ability0"), move->targetAnim);
    }
    EXPECT_FALSE(_doll->PlayMove("m_doll_none", {}, {}, true));
    RunFrames();
    EXPECT_THAT(LiveMoves(), IsEmpty());
}

TEST_F(ActorAnimationTest, AWaitForAStateThatNeverComesGivesUp)
{
    engine::Time::SetTargetFrameRate(5);
    bool done = false;
    _doll->StartRoutine(_doll->WaitForAnimCompleteRoutine("evo", [&] { done = true; }));
    RunFor(44);
    EXPECT_FALSE(done);
    RunFor(2);
    EXPECT_TRUE(done);
}

TEST_F(ActorAnimationTest, AFigureBlinksUnlessToldNotToAndItsShadowsFollowItsFeet)
{
    _twin->GetComponent<ActorExpressionControl>()->EnableBlink(false);
    const Ref<SceneObject> eyes = _doll->Object()->FindDescendant("Eyes");
    EXPECT_TRUE(RunUntil([&] { return eyes->LocalScale().y < 0.5f; }, 6.5));
    EXPECT_FALSE(_twin->ActorAnimator->IsInState("Blink", 1));

    const Ref<FootBlob> blob = _doll->GetComponentInChildren<FootBlob>();
    _doll->Object()->SetPosition({3, 1, 4});
    RunFrames();
    const Vec3 foot = blob->target->Position();
    EXPECT_THAT(blob->Object()->Position(), IsNear({foot.x, 0.015f, foot.z}));
}

}  // namespace
