/*
 * Checks the camera's arithmetic, the list of active cameras and how trails behave, all without a
 * graphics device. Points are carried to the screen and back, by methods and by matrices, so the
 * different ways cannot drift apart unnoticed. The last test makes sure that the simulation goes
 * on where drawing is impossible.
 */
#include "engine/render/camera.h"

#include "engine/render/graphics.h"
#include "engine/render/trail_renderer.h"
#include "platform/device/gpu.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, MapsPointsBetweenTheWorldAndTheScreen)
{
    const Ref<Camera> camera = Spawn<Camera>();
    camera->FieldOfView = 90;
    camera->Object()->SetPosition({1, 2, 3});
    camera->Object()->SetEulerAngles({0, 90, 0});

    // Looking along x, the right hand points to negative z.
    const Vec3 point{11, 7, -7};
    // The point is 10 ahead, 10 to the right and 5 up. At 90 degrees the view reaches 10 up at
    // that depth, so on a screen of 1280 by 720 it lands at 360 + 180 = 540 and 640 + 360 = 1000.
    // The third value is the depth.
    EXPECT_THAT(camera->WorldToScreenPoint(point), IsNear(Vec3(1000, 540, 10), 0.01f));

    for (const bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsNear(point));

        const Ray ray = camera->ScreenPointToRay(onScreen);
        // Holds only if the direction has length one.
        EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point));

        const Vec4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * Vec4(point, 1);
        // Brings clip space from -1..1 to the 0..1 of the viewport.
        EXPECT_THAT(Vec2(clip) / clip.w / 2.0f + 0.5f, IsNear(Vec2(camera->WorldToViewportPoint(point))));
    }
}

TEST_F(CameraTest, ListsTheEnabledOnesByDepth)
{
    const Ref<Camera> late = Spawn<Camera>();
    const Ref<Camera> early = Spawn<Camera>();
    early->Depth = -1;
    late->Object()->SetTag("MainCamera");
    // Spawned last but listed first, because its depth is lower.
    EXPECT_THAT(Camera::All(), testing::ElementsAre(early, late));
    EXPECT_EQ(Camera::Main(), late);

    late->SetEnabled(false);
    EXPECT_THAT(Camera::All(), testing::ElementsAre(early));
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, TrailsAgeButNothingIsDrawnWithoutAWindow)
{
    const Ref<Camera> camera = Spawn<Camera>();
    const Ref<TrailRenderer> trail = Spawn<TrailRenderer>();
    const std::int64_t drawsBefore = Graphics::DrawCallCount();
    for (int step = 0; step < 5; ++step) {
        trail->Object()->Translate({1, 0, 1});
        RunFrames();
    }
    // One point for each of the five moves.
    EXPECT_EQ(trail->PointCount(), 5);
    EXPECT_EQ(Graphics::DrawCallCount(), drawsBefore);

    // A direct call has to get through without a device too.
    camera->Render();
    EXPECT_FALSE(platform::gpu::IsAvailable());

    // With emission off, the move adds no point, and the old ones still fade after their lifetime.
    trail->Emitting = false;
    trail->Object()->Translate({1, 0, 0});
    RunFor(trail->Lifetime + 0.1);
    EXPECT_EQ(trail->PointCount(), 0);
}

}  // namespace
}  // namespace engine
