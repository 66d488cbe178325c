#include "fx/core/fx_projectile.h"
#include "tests/support/effect_test.h"

using testing::ElementsAre;

namespace {

class ProjectileTest : public EffectTest {
protected:
    ProjectileTest()
    {
        AddEffect("Projectiles/test_flight", "FXProjectile: {}");
        AddEffect(
            "Projectiles/test_impact", "FXProjectile: {projectileLength: 0.5}\nFXBloomTrack: {}\nFXAudioTrack: {}");
    }

    /// A move of half a second that throws at 0.1, with these keys of the event.
    Ref<Move> Throw(std::string_view keys, List<Ptr<FXHitData>> hits, std::string_view bone = "fx_Attach")
    {
        constexpr auto Thrower = R"(
Move: {{targetAnim: {{length: 0.5}}}}
FXProjectileTrack:
  flightProjectile: fx_bundle/Projectiles/test_flight
  hitProjectile: fx_bundle/Projectiles/test_impact
  transformInfo: {{bone: {}}}
  at: 0.1
  with: {{{}}}
)";
        return PlayMove(fmt::format(Thrower, bone, keys), std::move(hits));
    }

    static List<Vec3> PlacesOf(std::string_view name)
    {
        List<Vec3> places;
        for (const Ref<FXProjectile>& effect : engine::FindComponents<FXProjectile>()) {
            if (effect->Object()->Name() == name)
                places.Add(effect->Object()->Position());
        }
        return places;
    }

    Ref<SceneObject> Near = MakeDummy("Near", {0, 0, 6});
    Ref<SceneObject> Far = MakeDummy("Far", {3, 0, 9});
};

TEST_F(ProjectileTest, TheMoveWaitsForItsProjectileWhichLandsTheHitAndLeavesNothingBehind)
{
    const int objects = SceneObject::LiveCount();
    const Ref<Move> move = Throw("Speed: 2, TargetArea: target", HitsOn({Near}));
    RunMove(move, 1.6f);
    EXPECT_THAT(PlacesOf("test_flight"), ElementsAre(IsNear(Vec3(0, 1, 3), 0.2f)));
    RunMove(move, 1.4f);
    EXPECT_EQ(move->currentState, FXBase::FXState::WAIT_AFTER_PLAYING);
    EXPECT_TRUE(Heard->Hits.IsEmpty());

    RunMove(move, 0.4f);
    EXPECT_THAT(Heard->HitIds(), ElementsAre(0));
    EXPECT_EQ(Heard->Ends, 1);
    EXPECT_THAT(PlacesOf("test_impact"), ElementsAre(IsNear(Vec3(0, 1, 6))));
    EXPECT_EQ(SceneObject::Find("test_impact")->GetComponent<FXProjectile>()->userData, Near);
    RunFor(0.7);
    EXPECT_EQ(SceneObject::LiveCount(), objects);
}

TEST_F(ProjectileTest, EveryWayOfAimingLandsItsHitAtTheRightPlace)
{
    const Ref<SceneObject> boneless = SceneObject::Create("Boneless");
    boneless->SetPosition({1, 2, 3});
    const struct {
        std::string_view Keys;
        Ref<SceneObject> Target;
        Vec3 Impact;
    } cases[] = {
        {"Speed: 50", Near, {0, 0, 6}},
        {"Speed: 50, impactBone: TARGET", Near, {0, 1, 6}},
        {"Speed: 50, impactBone: TARGET", boneless, {1, 2, 3}},
        {"Speed: 50, TargetArea: target, impactBone: FX_ROOT", Near, {0, 0, 6}},
        {"Speed: 0", Near, {0, 0, 6}},
        {"Speed: 50, TargetArea: target", Caster, {0, 1, 0}},
        {"Speed: 50, projectileSource: ENEMY_CENTER_AIR", Near, {0, 0, 6}},
        {"projectileType: TIME, timeBasedTotalTime: 0.1", Far, {3, 0, 9}},
    };
    for (const auto& [keys, target, impact] : cases) {
        SCOPED_TRACE(keys);
        Heard->Hits.Clear();
        RunMove(Throw(keys, HitsOn({target})), 0.4f);
        EXPECT_THAT(Heard->HitIds(), ElementsAre(0));
        EXPECT_THAT(PlacesOf("test_impact"), ElementsAre(IsNear(impact)));
        EXPECT_FALSE(std::isnan(PlacesOf("test_flight")[0].z));
        RunFor(1);
    }
}

TEST_F(ProjectileTest, TheOffsetIsSubtractedAndAThrowFromTheFeetRunsAlongTheGround)
{
    Near->SetPosition({0, 2, 6});
    RunMove(Throw("Speed: 20, TargetOffset: [1, 0, 0]", HitsOn({Far})));
    EXPECT_THAT(SceneObject::Find("Projectile")->Position(), IsNear(Vec3(2, 0, 9)));
    RunFor(1);

    RunMove(Throw("Speed: 20, TargetOffset: [0, -2, 0]", HitsOn({Near}), "Object_Root"));
    EXPECT_THAT(SceneObject::Find("Projectile")->Position(), IsNear(Vec3(0, 0, 6)));
}

TEST_F(ProjectileTest, ASecondaryProjectileFliesToItsOwnTarget)
{
    const List<Ptr<FXHitData>> hits = HitsOn({Near});
    hits[0]->HitID = 7;
    hits[0]->secondaryTargetList = {nullptr, Far};
    RunMove(Throw("Speed: 15, currentSpawnMode: SECONDARY, projectileSource: ENEMY_IMPACT", hits));

    ASSERT_THAT(Heard->HitIds(), ElementsAre(7));
    EXPECT_EQ(Heard->Hits[0]->SecondaryID, 1);
    EXPECT_EQ(Heard->Hits[0]->target, Far);
    EXPECT_THAT(SceneObject::Find("Projectile")->Position(), IsNear(Far->Position()));
}

TEST_F(ProjectileTest, OnlyTheNewestImpactDrivesTheScreen)
{
    const Ref<Move> move = Throw("Speed: 30, currentSpawnMode: ALL", HitsOn({Near, Far}));
    RunMove(move, 0.2f);
    EXPECT_EQ(move->ProjectileIndex(), 1);
    RunMove(move);

    List<bool> active;
    for (const Ref<FXProjectile>& effect : engine::FindComponents<FXProjectile>()) {
        for (const Ref<FXTrack>& track : effect->fxTrackList)
            active.Add(track->IsActive());
    }
    EXPECT_THAT(Heard->HitIds(), ElementsAre(0, 1));
    EXPECT_THAT(active, ElementsAre(false, true, true, true));
}

TEST_F(ProjectileTest, NothingLandsWithoutTargetsOrWhenTheEventSaysSo)
{
    EXPECT_EQ(Throw("Speed: 50", {})->currentState, FXBase::FXState::IDLE);
    RunMove(Throw("Speed: 50, RunHitEvent: false", HitsOn({Near})));
    EXPECT_TRUE(Heard->Hits.IsEmpty());
    EXPECT_EQ(Heard->Ends, 1);
}

}  // namespace
