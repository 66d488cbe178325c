/*
 * Plays effects and moves with particular kinds of track and checks what they do to the scene:
 * placed instances, particles, clips, trails, render mixers, props, sounds and the camera. Most
 * tests go through PlayTrack, which wraps a track's fields and a template in a small YAML effect,
 * then let time pass and look at the instance made from the template. Several checks sit just
 * before and just after a moment in the timeline, so the times in the YAML and the RunFor calls
 * have to be changed together. Shared objects such as RenderGlobals, FXPropManager and
 * SuperCamManager are spawned before the effect that is to use them.
 */
#include "battle/actors/actor_controller.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/particles/particle_system.h"
#include "engine/render/lens_flare.h"
#include "engine/render/trail_renderer.h"
#include "fx/props/fx_prop_controller.h"
#include "fx/props/fx_prop_manager.h"
#include "fx/tracks/screen/fx_camera_modifier_track.h"
#include "presentation/camera/shake.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/render/render_globals.h"
#include "tests/support/effect_test.h"

using testing::ElementsAre;
using testing::FloatNear;

namespace {

// Effects made by PlayTrack last two seconds and don't loop, so a test that runs beyond 2 also
// sees their cleanup.
class TracksTest : public EffectTest {
protected:
    /// A general effect of two seconds with one track, whose template is `part`.
    Ref<FXTrack> PlayTrack(std::string_view track, std::string_view fields, std::string_view part = "{}")
    {
        // Doubled braces come out single after formatting. The three open places take the track,
        // its further fields and the template, so fields of `at: 0.5` give `{srcPrefab: Part, at:
        // 0.5}`. The fields land inside a flow mapping and must be written in that style.
        constexpr auto Effect = "FX: {{length: 2, loop: false}}\n{}: {{srcPrefab: Part, {}}}\n"
                                "children: {{Parts: {{active: false, children: {{Part: {}}}}}}}";
        return PlayEffect(fmt::format(Effect, track, fields, part))->fxTrackList[0];
    }

    // Lets frames run before handing out the instance, so that it has been placed once when the
    // caller sees it.
    Ref<SceneObject> Placed(std::string_view placement)
    {
        const Ref<FXTrack> track = PlayTrack("FXParticleTrack", fmt::format("transformInfo: {{{}}}", placement));
        RunFrames();
        return track->PrefabInstance();
    }
};

// The caster ends at (5, 3, 0), turned 90 degrees, which sends z to x. In the first row the bone
// is 1 above the caster, so pos z 1 gives (6, 4, 0). In the second, height and turn stay as they
// were. In the third, y is the 2 of pos itself and the turn of 180 counts in the world. In the
// fourth, 3 + 4 * 0.5 = 5. A missing bone leaves the instance at the origin, even without its pos.
TEST_F(TracksTest, AnInstanceFollowsItsBoneButForWhatIsLocked)
{
    const struct {
        std::string_view Placement;
        Vec3 Position;
        Vec3 Forward;
    } cases[] = {
        {"bone: target, pos: [0, 0, 1]", {6, 4, 0}, {1, 0, 0}},
        {"bone: Object_Root, lyp: true, lyr: true", {5, 0, 0}, {0, 0, 1}},
        {"bone: target, pos: [0, 2, 0], gyp: true, world: true, rot: [0, 180, 0]", {5, 2, 0}, {0, 0, -1}},
        {"bone: FX_Root, pos_offset: [0, 4, 0], use_pos_multiplier: true, pos_multiplier: 0.5", {5, 5, 0}, {1, 0, 0}},
        {"bone: missing, pos: [1, 1, 1]", {0, 0, 0}, {0, 0, 1}},
    };
    for (const auto& [placement, position, forward] : cases) {
        // Undoes the pose that the previous row left, so each instance is made while the caster is
        // at rest.
        Caster->ResetLocalPose();
        const Ref<SceneObject> instance = Placed(placement);
        // The move comes after the instance was made: what is tested is following, not the first
        // placement.
        Caster->SetLocalPose({5, 3, 0}, engine::Euler(0, 90, 0), Vec3(1));
        RunFrames();
        EXPECT_THAT(instance->Position(), IsNear(position)) << placement;
        EXPECT_THAT(instance->Forward(), IsNear(forward)) << placement;
    }
}

// In one second rvel carries the offset a quarter turn, from (0, 0, 2) to (2, 0, 0). The forward
// axis shows localrvel alone, -90 degrees from z to -x, so the orbit doesn't turn the instance as
// well.
TEST_F(TracksTest, AnInstanceSpinsAndOrbitsAndTheRollLockHasItsOddKey)
{
    const Ref<SceneObject> moon
        = Placed("bone: FX_Root, allow_rot_vel: true, roffset: [0, 0, 2], rvel: [0, 90, 0], localrvel: [0, -90, 0]");
    // Placed has already run its share of frames, and these 29 fill up the second.
    RunFrames(29);
    EXPECT_THAT(moon->Position(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(moon->Forward(), IsNear(Vec3(-1, 0, 0)));

    // The caster is rolled before the instance is made. A lock that merely kept the starting roll
    // would fail here, since the instance has to stand upright in the world.
    Caster->SetEulerAngles({0, 0, 40});
    EXPECT_THAT(Placed("bone: FX_Root, lyz: true")->Up(), IsNear(engine::Axis::Up));
}

// For a move, the owner of the first target decides the side: Player leads to friendly_spot and
// Opponent to enemy_spot, also where the bone names the other one.
TEST_F(TracksTest, TheLocatorOfAMoveChangesSidesWithItsFirstTarget)
{
    engine::ContentIndex::Add(
        "default_layout.yaml", "children: {stage0: {children: {enemy_spot: {}, friendly_spot: {}}}}");
    Instantiate("default_layout")->SetName("default_layout");
    const Ref<ActorController> actor = Spawn<ActorController>();
    // Reads the parent straight after PlayMove with no frame run between, so it has to be chosen
    // when the move starts.
    const auto parentOf = [this](std::string_view bone, const Ref<SceneObject>& target) {
        const auto yaml = fmt::format("Move: {{}}\nFXParticleTrack: {{transformInfo: {{bone: {}}}}}", bone);
        return PlayMove(yaml, HitsOn({target}))->fxTrackList[0]->transformInfo->parentObject->Name();
    };

    actor->OwnerID = Owners::Player;
    EXPECT_EQ(parentOf("Arena_enemy_spot", actor->Object()), "friendly_spot");
    actor->OwnerID = Owners::Opponent;
    EXPECT_EQ(parentOf("Arena_enemy_spot", actor->Object()), "enemy_spot");
    EXPECT_EQ(parentOf("Arena_friendly_spot", actor->Object()), "enemy_spot");
    // With the Caster as target neither spot is used, and the track hangs on the Caster itself.
    EXPECT_EQ(parentOf("Arena_friendly_spot", Caster), "Caster");
    // A general effect has no list of hits to go by, and the bone's name is taken as written.
    EXPECT_EQ(
        PlayTrack("FXParticleTrack", "transformInfo: {bone: Arena_friendly_spot}")->transformInfo->parentObject->Name(),
        "friendly_spot");
}

TEST_F(TracksTest, ParticlesWaitForTheirEventAndAreHiddenWithTheirFigure)
{
    // The figure is exchanged before the effect starts because this one has the Render_Mesh that
    // is switched off below.
    Caster = Instantiate("characters_bundle/chr_tinman");
    const Ref<FXTrack> track = PlayTrack("FXParticleTrack",
        "at: 0.5, transformInfo: {bone: target}, eventJson: [{eventId: FXResetParticleEvent, trigger: 1, "
        "clearParticle: true}]",
        "{ParticleSystem: {loop: true, rate: 30}}");
    const Ref<ParticleSystem> particles = track->InstanceComponent<ParticleSystem>();
    RunFor(0.4);
    EXPECT_EQ(particles->ParticleCount(), 0);
    RunFor(0.4);
    // At 0.8 the particles have run for 0.3 seconds, which at 30 a second makes about nine.
    EXPECT_GT(particles->ParticleCount(), 5);

    Caster->FindDescendant("Render_Mesh")->GetComponent<engine::Renderer>()->SetEnabled(false);
    RunFor(0.4);
    EXPECT_FALSE(particles->GetComponent<engine::Renderer>()->IsEnabled());
    // The reset at 1 has cleared the particles, and 0 at 1.2 means that none have followed while
    // the figure is hidden.
    EXPECT_EQ(particles->ParticleCount(), 0);
}

// The clip covers 15 units in 1.5 seconds, or 10 a second. It starts at 0.5, so at time 1 the arm
// is near 5, and the tolerance of 0.4 leaves room for a frame's movement.
TEST_F(TracksTest, AnAnimationRunsOnTheTimeOfItsTrack)
{
    const Ref<FXTrack> track = PlayTrack("FXAnimationTrack", "at: 0.5, destroyOnAnimFinish: true",
        "{ClipPlayer: {autoPlay: true, clips: {slide: {length: 1.5, ease: linear, Arm: {position.x: [0, 15]}}}}, "
        "children: {Arm: {}}}");
    const Ref<SceneObject> arm = track->PrefabInstance()->FindChild("Arm");
    RunFor(0.4);
    EXPECT_EQ(arm->LocalPosition().x, 0);
    RunFor(0.6);
    EXPECT_NEAR(arm->LocalPosition().x, 5, 0.4);
    RunFor(0.6);
    // At 1.6 the track's time is past the clip's length of 1.5, and the instance is gone though
    // the clip began at 0.5. The track itself stays.
    EXPECT_FALSE(arm);
    EXPECT_TRUE(track);
}

TEST_F(TracksTest, TrailsAndFlaresFollowTheirEventsAndGoOutWithTheEffect)
{
    Spawn<RenderGlobals>();
    // The template has Emitting off, so a trail that emits later was switched on by the track's
    // event.
    const Ref<FXTrack> trailTrack
        = PlayTrack("FXTrailTrack", "at: 0.5, with: {emit: true, lifeTime: 0.2}", "{TrailRenderer: {Emitting: false}}");
    const Ref<FXTrack> flareTrack
        = PlayTrack("FXFlareTrack", "at: 0.5, brightnessContribution: 0.25, tintGradient: red", "{LensFlare: {}}");
    const auto trail = trailTrack->InstanceComponent<engine::TrailRenderer>();
    const auto flare = flareTrack->InstanceComponent<engine::LensFlare>();
    EXPECT_FALSE(trail->Emitting || flare->IsEnabled());

    RunFor(1);
    EXPECT_TRUE(trail->Emitting && flare->IsEnabled());
    EXPECT_EQ(trail->Lifetime, 0.2f);
    // The tint's alpha carries the brightness contribution.
    EXPECT_EQ(flare->Tint.a, 0.25f);

    trailTrack->parentContainer->Stop();
    flareTrack->parentContainer->Stop();
    // No frame runs after Stop, so both must go out within the call.
    EXPECT_FALSE(trail->Emitting || flare->IsEnabled());
}

// Time 0.5 of a length of 2 is a quarter of the way, so a linear curve gives 0.25. Each mixer has
// a slot for the base layer and one for each of two additive layers. The vignette's base is
// inactive, so its contribution of 1 arrives as 0, while its additive layer writes 0.75 into the
// second slot.
TEST_F(TracksTest, CurvesReachTheirMixersAndTheClock)
{
    const Ref<RenderGlobals> globals = Spawn<RenderGlobals>();
    const Ref<FX> effect = PlayEffect(R"(
FX: {length: 2}
FXBloomTrack: {multiplierOverride: 3, contribution: linear, anotherAdditiveActive: true, contribution3: 0.5}
FXUIVignetteTrack: {baseActive: false, contribution: 1, additiveActive: true, contribution2: 0.75}
FXUILightingTrack: {uiColorOverride: '#ff0000', multiplierOverride: 2, contribution: linear}
FXUIEffectsMasterMixTrack: {contribution: linear}
FXTimeTrack: {timeScale: 0.5}
)");
    effect->UpdateTrack(0.5f);

    EXPECT_THAT(globals->BloomMixer.overrideMix, ElementsAre(FloatNear(0.25f, 1e-5f), 0, 0.5f));
    EXPECT_THAT(globals->BloomMixer.overrideValue, ElementsAre(3, 0, 100));
    EXPECT_THAT(globals->UIVignetteMixer.overrideMix, ElementsAre(0, 0.75f, 0));
    EXPECT_EQ(globals->UIVertexLightMixer.colorOverride[0], engine::Color::Red);
    // The UI lighting track must leave the global light mixer alone.
    EXPECT_EQ(globals->GlobalVertexLightMixer.overrideMix[0], 0);
    EXPECT_FLOAT_EQ(globals->UIEffectsMasterMix, 0.25f);
    EXPECT_EQ(engine::Time::Scale(), 0.5f);

    DestroyImmediate(effect->Object());
    // Destroying the effect moves the curve to its end and does not put the mixer back to 0.
    EXPECT_FLOAT_EQ(globals->BloomMixer.overrideMix[0], 1) << "the curve's last value";
}

// The missing effect must not take the id `a`, which then belongs to the first ec_child. The
// second ec_child, started at 0.3 under the same id, has to survive the stop at 0.8. The brief
// effect is over long before its stop comes, and that stop must pass without trouble. A length of
// 9 keeps either child from ending by itself during the test.
TEST_F(TracksTest, AnEffectStopsOnlyTheFirstEffectThatItStartedUnderAnId)
{
    AddEffect("EC/ec_child", "FX: {length: 9}");
    AddEffect("EC/ec_brief", "FX: {length: 0, loop: false}");
    PlayEffect(R"(
FX: {length: 2}
FXECTrack:
  eventJson:
    - {eventId: FXSpawnECEvent, trigger: 0.1, EC_ID: ec_missing, instanceId: a}
    - {eventId: FXSpawnECEvent, trigger: 0.1, EC_ID: ec_child, instanceId: a}
    - {eventId: FXSpawnECEvent, trigger: 0.3, EC_ID: ec_child, instanceId: a}
    - {eventId: FXSpawnECEvent, trigger: 0.1, EC_ID: ec_brief, instanceId: b}
    - {eventId: FXStopECEvent, trigger: 0.8, instanceId: a}
    - {eventId: FXStopECEvent, trigger: 0.8, instanceId: b}
)");
    RunFor(0.2);
    // At 0.2 just one ec_child exists, so finding it by name is sure to give the first.
    const Ref<SceneObject> first = SceneObject::Find("ec_child");
    EXPECT_EQ(first->GetComponent<FX>()->targetEntity, Caster);
    RunFor(0.8);
    EXPECT_FALSE(first);
    EXPECT_TRUE(SceneObject::Find("ec_child"));
}

TEST_F(TracksTest, ASpawnedPropOutlivesItsEffectUntilItsClipEndsOrThePoolIsCleared)
{
    const Ref<FXPropManager> props = Spawn<FXPropManager>();
    PlayTrack("FXPropTrack", R"(transformInfo: {bone: target}, eventJson: [
        {eventId: FXSpawnPropEvent, trigger: 0.1, propId: oar}, {eventId: FXSpawnPropEvent, trigger: 0.2, propId: oar},
        {eventId: FXSpawnPropEvent, trigger: 0.2}])",
        "{FXPropAnimation: {}, ClipPlayer: {clips: {wait: {length: 3}}}}");
    RunFor(2.5);
    // The effect ended at 2, but the clip of 3 seconds keeps the prop until after 3. Three spawn
    // events have left two props.
    EXPECT_THAT(SceneObject::Find("prop_oar")->Position(), IsNear(Vec3(0, 1, 0)));
    EXPECT_EQ(engine::FindComponents<FXProp>().Count(), 2);

    RunFor(1);
    // Clips begun at 0.1 and 0.2 end by 3.2. At 3.5 the list is empty, yet one prop is still in
    // the scene and goes when the pool is cleared.
    EXPECT_TRUE(props->PropList.empty());
    EXPECT_EQ(engine::FindComponents<FXProp>().Count(), 1);
    props->ClearPool();
    RunFrames();
    EXPECT_FALSE(engine::FindComponent<FXProp>());
}

TEST_F(TracksTest, AFigureGetsItsOwnPropBackWhenTheEffectThatTookItIsOver)
{
    Spawn<FXPropManager>();
    engine::ContentIndex::Add("rower.yaml", R"(
FXPropController: {propList: [{propTransform: Blade}]}
children: {Oar: {tag: prop, children: {Blade: {LineRenderer: {}}}}}
)");
    Caster = Instantiate("rower");
    // Fetched before the effect starts, so it is the figure's own blade and not the one on the
    // thrown copy.
    const Ref<engine::Renderer> blade = Caster->GetComponentInChildren<engine::Renderer>();
    PlayTrack(
        "FXPropTrack", R"(restorePropsOnCleanup: true, transformInfo: {bone: Object_Root, pos: [0, 3, 0]}, eventJson: [
        {eventId: FXSpawnPropFromControllerEvent, trigger: 0.1, propId: thrown},
        {eventId: FXUpdatePropControllerEvent, trigger: 0.1, isEnabled: false},
        {eventId: FXDestroyPropEvent, trigger: 1.5, propId: thrown}])");
    RunFor(1);
    EXPECT_FALSE(blade->IsEnabled());
    EXPECT_THAT(SceneObject::Find("prop_thrown/Blade")->Position(), IsNear(Vec3(0, 3, 0)));

    // Ends at 2.3, past the destroy event at 1.5 and the effect's end at 2, when
    // restorePropsOnCleanup brings the figure's own prop back.
    RunFor(1.3);
    EXPECT_TRUE(blade->IsEnabled());
    EXPECT_FALSE(SceneObject::Find("prop_thrown"));
}

// The time allows about five passes of 0.1. CheckLastPlayed is off, so the single sound can't be
// put down to that check.
TEST_F(TracksTest, ALoopPlaysItsOneShotSoundOnce)
{
    PlayEffect("FX: {length: 0.1}\nFXAudioTrack: {at: 0, with: {audioId: AudioEvent_thunder, CheckLastPlayed: false}}");
    RunFor(0.5);
    EXPECT_EQ(OneShots().Count(), 1);
}

TEST_F(TracksTest, AMoveIsFilmedAndShakesTheCameraAndLowersWhatItRaised)
{
    const Ref<RenderGlobals> globals = Spawn<RenderGlobals>();
    Spawn<SuperCamManager>();
    const Ref<SuperCamController> rig
        = SuperCamManager::InitializeCamera({}, SuperCamManager::DEFAULT_IDLE_SEQUENCE, true);
    const Ref<Move> move = PlayMove(R"(
Move: {targetAnim: {length: 1}}
FXCameraModifierTrack: {PVESequenceID: s_shot_player, at: [0.1, 0.2]}
FXCameraShakeTrack: {at: 0.3, with: {totalShakes: 5}}
)",
        {});
    RunMove(move, 0.5f);
    EXPECT_FALSE(SuperCamManager::PlayingIdle());
    EXPECT_TRUE(rig->GetComponent<Shake>()->IsShaking());
    // Each of the two modifier events has raised the count by one, and the end of the move must
    // bring it back to 0.
    EXPECT_EQ(globals->PfxOnUICameraRequests(), 2);

    using Category = FXCameraModifierTrack::CamCategories;
    const Ref<FXCameraModifierTrack> track = move->GetTracksOfType<FXCameraModifierTrack>()[0];
    move->Object()->SetName("m_pim_throw");
    track->PVPOppSequenceID = "s_missing";
    // An id that names no existing sequence is passed over, and one built from the move's object
    // name and the category is used. Once PVPSequenceID is set it comes before the built one. The
    // PVE id of the YAML plays no part in this category.
    EXPECT_EQ(track->GetCurrentSequenceID(Category::PVP_OPP), "s_move_pis_move_throw_pvpopp");
    track->PVPSequenceID = "s_duel";
    EXPECT_EQ(track->GetCurrentSequenceID(Category::PVP_OPP), "s_duel");

    RunMove(move);
    EXPECT_EQ(globals->PfxOnUICameraRequests(), 0);
}

}  // namespace
