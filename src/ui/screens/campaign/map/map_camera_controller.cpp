/*
 * Pans and zooms a camera over a flat map from touches, the mouse and the wheel. Each frame Tick
 * turns input into changes of _cameraTarget, then MoveCamera clamps that target and eases the
 * camera towards it. The limits are worked out again after each move, since they depend on the
 * target's height and on the field of view. The map's corners are measured once, in OnCreated, so
 * the canvas must not move or change size later.
 */
#include "ui/screens/campaign/map/map_camera_controller.h"

#include "base/type.h"
#include "core/camera_extension.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "platform/device/screen.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/map/map_canvas_controller.h"

namespace CampaignMap {
namespace {

using base::DegreesToRadians;

// The share of the remaining way covered per second: at 60 frames a second, 9 / 60 = 15% in each
// frame.
constexpr float GlideRate = 9;
/// One notch of the wheel, and the most that a pinch does in a frame.
constexpr float ZoomStep = 5;
constexpr float ZoomSlack = 0.001f;
constexpr float DistancePerZoom = 10;
constexpr float DistancePerMousePixel = 0.1f;
constexpr float DistancePerScreen = 1000;

bool TookTime(const engine::Touch& touch)
{
    // PanWithFinger divides by this time, so zero and nearly zero are refused.
    return touch.DeltaTime > 0 && !base::Approximately(touch.DeltaTime, 0);
}

Vec3 OnGround(Vec2 offset)
{
    // The map lies flat, so up on the screen is +z in the world.
    return {offset.x, 0, offset.y};
}

}  // namespace

void MapCameraController::Describe(base::Type<MapCameraController>& type)
{
    type.Base<Component>()
        .Field("MapCanvas", &MapCameraController::MapCanvas)
        .Field("ZoomSpeed", &MapCameraController::ZoomSpeed)
        .Field("MinZoom", &MapCameraController::MinZoom)
        .Field("MaxZoom", &MapCameraController::MaxZoom)
        .Field("FovZoom", &MapCameraController::FovZoom)
        .Field("MinDist", &MapCameraController::MinDist)
        .Field("MaxDist", &MapCameraController::MaxDist)
        .Field("SpeedMultiplier", &MapCameraController::SpeedMultiplier);
}

void MapCameraController::OnCreated()
{
    _camera = GetComponent<engine::Camera>();
    _hFOV = QEL::Stavik::CameraExtension::HorizontalFieldOfView(_camera);
    // The target and the corners must be set before CalculateLimits, which reads both.
    _cameraTarget = Object()->Position();
    CalculateCorners();
    CalculateLimits();
}

void MapCameraController::Tick()
{
    // Returning here also halts a glide, which goes on once the windows are closed. Forgetting the
    // mouse position keeps an interrupted drag from resuming then.
    if (DisableMovement()) {
        EndGestures();
        _lastPositionSet = false;
        return;
    }

    if (Input::TouchCount() > 0)
        ReadTouches();
    else
        ReadMouse();

    if (_lastPositionSet) {
        // Runs in each frame while the button is held. The branch below ends a touch drag once the
        // last finger is up, and zeroes the travel so that the next drag has to pass the threshold
        // again.
        PanWithMouse();
    } else if (_isDragging && Input::TouchCount() == 0) {
        _accumulatedDelta = 0;
        EndGestures();
    }
    MoveCamera();
}

bool MapCameraController::DisableMovement()
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    // Without a windows manager, movement stays allowed.
    return windows
        && std::ranges::any_of(std::array{UILayer::SCREEN, UILayer::POPUP, UILayer::CRITICAL},
            [&windows](UILayer layer) { return windows->ActiveWindows(layer) > 0; });
}

void MapCameraController::ReadMouse()
{
    if (Input::WasMousePressed()) {
        // Starting from the current position makes the first pan zero instead of a jump from where
        // the last drag ended.
        _lastPosition = Input::MousePosition();
        _lastPositionSet = true;
    } else if (Input::WasMouseReleased()) {
        _lastPositionSet = false;
        _accumulatedDelta = 0;
        _isDragging = false;
    } else if (const float steps = Input::WheelSteps(); steps != 0) {
        ZoomCamera(steps < 0 ? ZoomStep : -ZoomStep);
    }
}

void MapCameraController::ReadTouches()
{
    const List<engine::Touch>& touches = Input::Touches();
    // The two flags hold a gesture to its kind until all fingers are up: a pinch that loses a
    // finger does not turn into a pan, nor a pan that gains one into a pinch.
    if (touches.Count() == 1 && !_isZooming)
        PanWithFinger(touches[0]);
    else if (touches.Count() == 2 && !_isMoving)
        Pinch(touches[0], touches[1]);
}

void MapCameraController::PanWithFinger(const engine::Touch& touch)
{
    if (!TookTime(touch))
        return;
    // Scales the movement to the length of this frame: 12 pixels in 0.02 s count as 6 in a frame
    // of 0.01 s.
    const Vec2 moved = touch.Delta * engine::Time::Delta() / touch.DeltaTime;
    if (!Travel(engine::Length(moved)))
        return;
    _isMoving = true;
    // Subtracted, so that the map follows the finger. On a screen 1000 pixels wide, 10 pixels
    // across move the target by 10 / 1000 * 1000 * 0.2 = 2 units.
    _cameraTarget -= OnGround(moved / Vec2(platform::Screen::Size()) * DistancePerScreen * SpeedMultiplier);
}

void MapCameraController::Pinch(const engine::Touch& first, const engine::Touch& second)
{
    // Two fingers count as a drag at once, without passing the threshold.
    _isDragging = true;
    if (!TookTime(first) || !TookTime(second))
        return;
    _isZooming = true;
    const float before = engine::Distance(first.Position - first.Delta, second.Position - second.Delta);
    // Fingers that close in give a positive amount, which zooms out: from 200 to 192 pixels apart
    // is 8, clamped to 5.
    ZoomCamera(base::Clamp(before - engine::Distance(first.Position, second.Position), -ZoomStep, ZoomStep));
}

void MapCameraController::PanWithMouse()
{
    const Vec2 moved = Input::MousePosition() - std::exchange(_lastPosition, Input::MousePosition());
    if (Travel(engine::Length(moved)))
        _cameraTarget -= OnGround(moved * DistancePerMousePixel);
}

bool MapCameraController::Travel(float pixels)
{
    _accumulatedDelta += pixels;
    // With a threshold of 10, three moves of 4 pixels add up to 4, 8 and 12, so the third starts
    // the drag. From then on each call returns true until the travel is zeroed.
    if (_accumulatedDelta <= _threshold)
        return false;
    // A new drag catches the camera in mid-glide.
    if (!std::exchange(_isDragging, true))
        _cameraTarget = Object()->Position();
    return true;
}

void MapCameraController::EndGestures()
{
    _isDragging = false;
    _isMoving = false;
    _isZooming = false;
}

void MapCameraController::FocusOn(Vec3 position)
{
    // Keeps the height and steps back along z, so that the tilted view's centre meets the point:
    // at height 50 and a pitch of 45 degrees, by 50 units. This relies on a camera that faces +z
    // with a pitch above 0, and on OnCreated having set the height.
    _cameraTarget = {position.x, _perpDist, position.z - _perpDist / std::tan(Pitch() * DegreesToRadians)};
}

void MapCameraController::ZoomCamera(float deltaMagDiff)
{
    if (DisableMovement())
        return;
    const float change = ZoomSpeed * deltaMagDiff;
    if (_camera->Orthographic || FovZoom) {
        float& zoom = _camera->Orthographic ? _camera->OrthographicSize : _camera->FieldOfView;
        // With the default speed, an amount of 5 changes the zoom by 0.05 * 5 = 0.25.
        zoom = base::Clamp(zoom + change, MinZoom, MaxZoom) - ZoomSlack;
        return;
    }
    // Moves along the line of sight, 2.5 units for an amount of 5 at the default speed. A step
    // that would reach or pass a height limit is dropped whole, not shortened.
    const Vec3 target = _cameraTarget - Object()->Forward() * change * DistancePerZoom;
    if (target.y > MinDist && target.y < MaxDist)
        _cameraTarget = target;
    RefreshDistance();
}

void MapCameraController::MoveCamera()
{
    ClampCamera();
    Object()->SetPosition(engine::Lerp(Object()->Position(), _cameraTarget, engine::Time::Delta() * GlideRate));
    CalculateLimits();
}

void MapCameraController::ClampCamera()
{
    _cameraTarget.x = base::Clamp(_cameraTarget.x, _minX, _maxX);
    _cameraTarget.z = base::Clamp(_cameraTarget.z, _minZ, _maxZ);
}

void MapCameraController::CalculateCorners()
{
    const Ref<SceneObject> canvas = MapCanvas->Object();
    const Vec3 position = canvas->Position();
    // Zero for a canvas at the origin, which puts the corners half its size to either side.
    // Anywhere else the position would count twice, here and in TransformPoint.
    const Vec3 middle(position.x, position.z, position.y);
    const Vec3 half(RectTransform::Of(canvas)->Size() / 2.0f, 0);
    _mapBottomLeft = canvas->TransformPoint(middle - half);
    _mapTopRight = canvas->TransformPoint(middle + half);
}

void MapCameraController::CalculateLimits()
{
    RefreshDistance();
    // The view's lower and upper edge, as angles from straight down.
    const float lower = (90 - Pitch() - _camera->FieldOfView / 2) * DegreesToRadians;
    const float upper = lower + _camera->FieldOfView * DegreesToRadians;
    // Half the view's width where its lower edge meets the map, at a slant distance of height /
    // cos(lower).
    const float halfWidth = _perpDist / std::cos(lower) * std::tan(_hFOV / 2 * DegreesToRadians);
    _minX = _mapBottomLeft.x + halfWidth;
    _maxX = _mapTopRight.x - halfWidth;
    // With a pitch of 60, a field of view of 40 and a height of 50, the edges lie at 10 and 50
    // degrees. The view then covers the map from 50 * tan(10) = 8.8 to 50 * tan(50) = 59.6 units
    // ahead of the camera, and the limits shift back by those amounts.
    _minZ = _mapBottomLeft.z - _perpDist * std::tan(lower);
    _maxZ = _mapTopRight.z - _perpDist * std::tan(upper);
}

void MapCameraController::RefreshDistance()
{
    // Measured from the target, not from the camera, so the limits fit the place where the glide
    // will end.
    _perpDist = std::abs(MapCanvas->Object()->Position().y - _cameraTarget.y);
}

}  // namespace CampaignMap
