/*
 * Drives the campaign map's camera with finger and wheel input and judges it by the ground it
 * shows, its dragging state and its field of view. The fixture makes the map alone, without the
 * campaign screen, and lets the camera settle over the origin before a test starts. Panning is
 * checked by turning screen points into map points, so the tests need not know the rig's height or
 * tilt.
 */
#include "engine/assets/instantiate.h"
#include "engine/render/camera.h"
#include "tests/support/finger.h"
#include "tests/support/window_test.h"
#include "ui/framework/windows/alert.h"
#include "ui/screens/campaign/map/map_camera_controller.h"

namespace {

using CampaignMap::MapCameraController;

class MapCameraTest : public WindowTest {
public:
    MapCameraTest()
    {
        Rig = Instantiate("ui_bundle/Gameboard/Prefabs/GameMap01")->GetComponentInChildren<MapCameraController>();
        Lens = Rig->GetComponent<engine::Camera>();
        Rig->FocusOn({});
        RunFor(2);
    }

    /// The point of the map under a point of the screen.
    Vec3 Under(Vec2 screenPoint) const
    {
        // The screen point must look down onto the plane through the origin, for a ray that misses
        // the plane has no point to give.
        const engine::Ray ray = Lens->ScreenPointToRay(screenPoint);
        return ray.PointAt(*ray.HitPlane({}, engine::Axis::Up));
    }

    static void Turn(float steps)
    {
        Input::Post({.Type = platform::InputEvent::Kind::Wheel, .Position = Middle, .WheelSteps = steps});
        RunFrames();
    }

    static constexpr Vec2 Middle{640, 360};
    Ref<MapCameraController> Rig;
    Ref<engine::Camera> Lens;
};

TEST_F(MapCameraTest, FocusesAsFarAsTheMapsEdgesAllow)
{
    Rig->FocusOn({20, 0, -10});
    RunFor(2);
    EXPECT_THAT(Under(Middle), IsNear(Vec3(20, 0, -10), 0.01f));

    // This target lies far off the map, so the rig stops once the screen's (0, 0) corner reaches
    // about x -107, z -65.
    Rig->FocusOn({-500, 0, -500});
    RunFor(2);
    EXPECT_NEAR(Under({0, 0}).x, -107, 1);
    EXPECT_NEAR(Under({0, 0}).z, -65, 0.01f);
}

TEST_F(MapCameraTest, TheMapFollowsAFingerOrTheMouse)
{
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch);
        Input::SetTouchSupported(touch);
        const Vec3 before = Under(Middle);
        Finger finger;
        finger.Press(Middle);
        finger.Move({20, 0}, 10);
        EXPECT_TRUE(Rig->IsDragging());
        finger.Lift();
        RunFor(2);
        EXPECT_FALSE(Rig->IsDragging());
        // Ten moves of 20 make 200 pixels, so the ground that was under the middle now lies 200
        // pixels to its right.
        EXPECT_THAT(Under(Middle + Vec2(200, 0)), IsNear(before, 4));
    }
}

TEST_F(MapCameraTest, SmallMovesOfSeveralTouchesAddUpToADrag)
{
    Finger finger;
    finger.Press(Middle);
    finger.Move({6, 0});
    EXPECT_FALSE(Rig->IsDragging());
    finger.Lift();
    finger.Press(Middle);
    finger.Move({5, 0});
    // The first touch's 6 pixels still count after it lifts: 6 + 5 = 11 makes a drag, though 6 did
    // not.
    EXPECT_TRUE(Rig->IsDragging());
}

TEST_F(MapCameraTest, ZoomsWithinItsRange)
{
    for (const auto& [steps, limit] : {std::pair(-1.0f, Rig->MaxZoom), std::pair(1.0f, Rig->MinZoom)}) {
        for (int notch = 0; notch < 20; ++notch)
            Turn(steps);
        EXPECT_FLOAT_EQ(Lens->FieldOfView, limit - 0.001f);
    }

    // Without FovZoom the wheel moves the rig itself, and zooming in lowers it to just above
    // MinDist.
    Rig->FovZoom = false;
    Rig->MinDist = 100;
    Rig->MaxDist = 150;
    for (int notch = 0; notch < 20; ++notch)
        Turn(1);
    RunFor(2);
    EXPECT_THAT(Rig->Object()->Position().y, testing::AllOf(testing::Gt(100), testing::Lt(110)));
}

TEST_F(MapCameraTest, TheFingerThatOutlastsAPinchDoesNotPan)
{
    const float fieldOfView = Lens->FieldOfView;
    Finger first(0);
    Finger second(1);
    first.Press(Middle);
    second.Press(Middle + Vec2(50, 0));
    second.Move({10, 0}, 3);
    // Three moves of 10 widen the gap from 50 to 80 pixels, which zooms in and so narrows the
    // view.
    EXPECT_LT(Lens->FieldOfView, fieldOfView - 3);

    second.Lift();
    first.Move({-20, 0}, 10);
    EXPECT_THAT(Under(Middle), IsNear(Vec3(0), 0.01f));
}

TEST_F(MapCameraTest, StandsStillUnderAPopup)
{
    const float fieldOfView = Lens->FieldOfView;
    Finger finger;
    finger.Press(Middle);
    finger.Move({20, 0});
    Alert::Tell("ID_GLOBAL_ERROR", "ID_GLOBAL_ERROR");
    // Read only once the alert is open, since the move before it may already have panned the map.
    const Vec3 position = Rig->Object()->Position();
    finger.Move({20, 0}, 5);
    EXPECT_FALSE(Rig->IsDragging());
    finger.Lift();
    Turn(1);
    EXPECT_EQ(Rig->Object()->Position(), position);
    EXPECT_EQ(Lens->FieldOfView, fieldOfView);
}

}  // namespace
