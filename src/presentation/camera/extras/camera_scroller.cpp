/*
 * Turns finger movement into a speed, caps it, moves the main camera by it and then damps it for
 * the next frame.
 */
#include "presentation/camera/extras/camera_scroller.h"

#include "base/type.h"
#include "engine/input/input.h"

namespace {

constexpr float TopSpeed = 1.25f;
constexpr float SpeedKeptEachFrame = 0.96f;

}  // namespace

void CameraScroller::Describe(base::Type<CameraScroller>& type)
{
    type.Base<Component>().Field("delta_x", &CameraScroller::delta_x).OptionalField("c", &CameraScroller::c);
}

void CameraScroller::Tick()
{
    // Only the first touch counts. The subtraction moves the camera against the finger, and one
    // frame changes the speed by at most 1.
    if (Input::TouchCount() > 0 && Input::Touches().front().Phase == engine::TouchPhase::Moved)
        delta_x -= base::Clamp(Input::Touches().front().Delta.x, -1, 1);
    delta_x = base::Clamp(delta_x, -TopSpeed, TopSpeed);

    if (const Ref<engine::Camera> camera = engine::Camera::Main())
        camera->Object()->SetPosition(
            camera->Object()->Position() + engine::Axis::Right * delta_x * engine::Time::Delta());
    // Applied per frame, not per second: 1.25 falls to 1.2 and then 1.152.
    delta_x *= SpeedKeptEachFrame;
}
