/*
 * Checks a shake that pushes its target about and a drag that scrolls the main camera, both by
 * running frames.
 */
#include "engine/input/input.h"
#include "presentation/camera/extras/cam_shake.h"
#include "presentation/camera/extras/camera_scroller.h"
#include "tests/support/engine_test.h"

namespace {

using CameraExtrasTest = EngineTest;

TEST_F(CameraExtrasTest, AJitterActsAlongTheTargetsViewAndStopsWhenItsTimeIsUp)
{
    const Ref<CamShake> shake = Spawn<CamShake>();
    shake->Target = SceneObject::Create();
    shake->ApplyShake(0.5f, 1, 0.9f);

    RunFor(0.6);
    // The shake is over by now, and the target stays where it was last pushed, not at its origin.
    const Vec3 rest = shake->Target->Position();
    EXPECT_NE(rest.z, 0);
    EXPECT_EQ(Vec2(rest), Vec2());
    RunFor(0.5);
    EXPECT_EQ(shake->Target->Position(), rest);
}

TEST_F(CameraExtrasTest, ADragToTheRightSendsTheCameraGlidingLeft)
{
    using Kind = platform::InputEvent::Kind;
    const Ref<SceneObject> camera = Spawn<engine::Camera>()->Object();
    camera->SetTag("MainCamera");
    Spawn<CameraScroller>();

    Input::Post({.Type = Kind::PointerDown, .Position = {100, 100}});
    // The press is taken in a frame before the move, which then counts as a drag of 300.
    RunFrames();
    Input::Post({.Type = Kind::PointerMove, .Position = {400, 100}});
    RunFor(10);
    EXPECT_THAT(camera->Position(), IsNear(Vec3(-25.0f / 30, 0, 0), 0.01f));
}

}  // namespace
