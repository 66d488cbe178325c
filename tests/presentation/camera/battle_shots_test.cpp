/*
 * Runs the battle camera through its sequences above a stage with six fighters and measures the
 * result frame by frame. The fixture builds the scene, starts the idle sequence and sets the
 * targets, and each test then plays shots and checks the rig's movement or where points land in
 * the picture. Snapshots are taken along the way. The whole suite runs once for each screen size.
 */
#include "engine/assets/instantiate.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/camera/shake.h"
#include "tests/presentation/camera/camera_test.h"
#include "tests/support/ui_test.h"

namespace {

using Manager = SuperCamManager;

/// The game's own sequences on a full stage, on a wide screen and on a narrow one.
class BattleShotsTest : public SuperCamTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    BattleShotsTest()
    {
        platform::Screen::SetDisplay(GetParam());
        Instantiate("arenas/lantern_wood");
        const Ref<SceneObject> stage = Instantiate("LevelLayouts/default_layout")->FindChild("stage0");
        // The order fixes the indices used later: 0 to 2 are the players and 3 to 5 their
        // opponents. The first letter of the place also decides which way a fighter looks.
        for (const char* place : {"player0", "player1", "player2", "opponent0", "opponent1", "opponent2"}) {
            fighters.Add(Instantiate("characters_bundle/chr_tinman", stage->FindChild("3")->FindChild(place)));
            fighters.back()->LookAt(stage->FindChild(place[0] == 'p' ? "player_look" : "opponent_look")->Position());
            fighters.back()->GetOrAddComponent<SuperCamTarget>();
        }
        rig = Manager::InitializeCamera(stage, Manager::DEFAULT_IDLE_SEQUENCE, true);
        Manager::InitTargets({fighters[0]}, {fighters[3]});
        RunFrames();
    }

    // The screen width in the name keeps the pictures of the two sizes apart.
    static void Snapshot(const std::string& name) { UiTest::Snapshot(name + "_" + std::to_string(GetParam().x)); }

    /// Plays on, and gives the longest way that the rig went in one frame.
    float LongestStep(int frames)
    {
        float longest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const Vec3 before = rig->Object()->Position();
            RunFrames();
            longest = std::max(longest, engine::Distance(before, rig->Object()->Position()));
        }
        return longest;
    }

    List<Ref<SceneObject>> fighters;
    Ref<SuperCamController> rig;
};

TEST_P(BattleShotsTest, EveryShotGlidesIntoTheIdleShot)
{
    for (const std::string shot : {"s_battle_intro", "s_battle_wave_transition_in_default", "s_shot_player",
             "s_shot_opponent", "s_shot_special"}) {
        Manager::PlaySequence(shot);
        // This first frame is not measured, so a shot may begin with a cut; after it the rig has
        // to glide.
        RunFrames();
        // Goes on in pieces of 24 frames until the sequence gives way to the idle shot, with one
        // picture for each piece.
        for (int step = 0; !Manager::PlayingIdle(); ++step) {
            Snapshot(shot + std::to_string(step));
            EXPECT_LT(LongestStep(24), 0.5) << shot;
        }
        // Checked just after the change to idle, with a tighter limit, so a jump on arrival would
        // be caught.
        EXPECT_LT(LongestStep(20), 0.1) << shot;
    }
}

TEST_P(BattleShotsTest, TheIdleShotsKeepEveryFighterClearOfTheEdgesAndTheHudEvenInAShake)
{
    // In viewport units, where the picture runs from 0 to 1 both ways: the margin is 0.06 at the
    // sides, and larger above and below to leave room for the HUD.
    const engine::Rect clear = engine::Rect::FromCorners({0.06f, 0.2f}, {0.94f, 0.85f});
    for (const std::string idle : {Manager::DEFAULT_IDLE_SEQUENCE, Manager::PVP_IDLE_SEQUENCE}) {
        Manager::SetIdleSequence(idle, true);
        RunFor(1);
        Snapshot(idle);
        rig->GetComponent<Shake>()->ApplyShake(6, 0.6f, 80, {0.1f, 0.15f, 0.15f});
        // Proves that the shake is moving the rig; otherwise the checks below would only see the
        // calm shot.
        EXPECT_GT(LongestStep(2), 0.03);
        Snapshot(idle + "_shaken");

        for (const Ref<SceneObject>& fighter : fighters) {
            // One point at the fighter's feet and one 2.2 units higher, so both ends of the figure
            // have to fit.
            for (const float height : {0.0f, 2.2f}) {
                const Vec3 point = rig->Cam()->WorldToViewportPoint(fighter->Position() + engine::Axis::Up * height);
                EXPECT_TRUE(clear.Contains(point)) << idle << ' ' << fighter->Path();
            }
        }
    }
}

/// The caster stands on the left and its foes on the right; a wide caster is the first to be cut off.
TEST_P(BattleShotsTest, AHerosGreatestCardKeepsTheCasterAndEveryFoeInThePicture)
{
    // Gives the place across the picture, from 0 at the left edge to 1 at the right.
    const auto across = [this](Vec3 point) { return rig->Cam()->WorldToViewportPoint(point).x; };
    Manager::ClearTargets();
    Manager::AddTarget(fighters[0]);
    for (int foe = 3; foe < 6; ++foe)
        Manager::AddTarget(fighters[foe]);
    Manager::PlaySequence("s_shot_special");
    // Both start at the far side, so the first frame replaces them and later frames can only widen
    // the span.
    float casterFrom = 1;
    float foesTo = 0;
    for (int frame = 0; !Manager::PlayingIdle(); ++frame) {
        RunFrames();
        if (frame == 24)
            Snapshot("s_shot_special");
        // The caster is measured by the bounds of each mesh, since its width matters here; its
        // position alone would hide a part that sticks out.
        for (const auto& part : fighters[0]->GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Bounds box = part->WorldBounds();
            // The side with the largest x is the one nearest the left edge of the picture.
            // Perspective decides whether its front or back corner lies further out, so both are
            // tried.
            for (const float z : {box.Min().z, box.Max().z})
                casterFrom = std::min(casterFrom, across({box.Max().x, box.Max().y, z}));
        }
        for (int foe = 3; foe < 6; ++foe) {
            for (const float height : {0.0f, 2.2f})
                foesTo = std::max(foesTo, across(fighters[foe]->Position() + engine::Axis::Up * height));
        }
    }
    // These are the extremes of the whole shot, so a single frame that cuts someone off is enough
    // to fail.
    EXPECT_GE(casterFrom, 0.02f);
    EXPECT_LE(foesTo, 0.94f);
}

// One screen is 16:9 and the other 4:3, where less fits in from side to side at the same height.
INSTANTIATE_TEST_SUITE_P(Screens, BattleShotsTest, testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768)));

}  // namespace
