/*
 * Keeps root canvases fitted to their view and converts between screen, world and local space.
 * Enabled canvases stand in one shared list; a layout step goes through its roots every frame and
 * sets their size and pose. Questions about camera, pixels or scale go to the outermost canvas
 * first, so nested ones share its answers. The free functions at the end build on these
 * conversions.
 */
#include "engine/ui/canvas.h"

#include "base/type.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas_scaler.h"
#include "platform/device/screen.h"

namespace engine {
namespace {

/// How far in front of an overlay its rays begin, so that they also meet what is tilted out of its plane.
constexpr float OverlayDepth = 10000;

List<Ref<Canvas>>& EnabledCanvases()
{
    static List<Ref<Canvas>> canvases;
    return canvases;
}

void FitCanvases()
{
    for (const Ref<Canvas>& canvas : Canvas::Roots())
        canvas->FitToView();
}

const FrameStep FitStep{Phase::Layout, "canvases", FitCanvases, -1};

float ViewHeightAt(const Camera& camera, float distance)
{
    // The orthographic size is half the height, whatever the distance. In perspective, 90 degrees
    // at a distance of 100 gives 200.
    return 2
        * (camera.Orthographic ? camera.OrthographicSize : distance * std::tan(glm::radians(camera.FieldOfView) / 2));
}

/// Leaves a pose alone that is right already, since every change makes all below it work out their own again.
void Pose(SceneObject& object, Vec3 position, Quat rotation, float scale)
{
    if (const Ref<SceneObject> parent = object.Parent()) {
        position = parent->InverseTransformPoint(position);
        rotation = Inverse(parent->Rotation()) * rotation;
        // Measures a world vector of length 1 in the parent's space to undo the parent's scale:
        // under a parent scaled by 2 it has length 0.5. This takes the parent to be scaled evenly.
        scale *= Length(MultiplyVector(parent->WorldToLocal(), parent->Right()));
    }
    if (position != object.LocalPosition() || rotation != object.LocalRotation() || Vec3(scale) != object.LocalScale())
        object.SetLocalPose(position, rotation, Vec3(scale));
}

}  // namespace

void Canvas::Describe(base::Type<Canvas>& type)
{
    type.Base<Component>()
        .Field("Mode", &Canvas::Mode)
        .OptionalField("WorldCamera", &Canvas::WorldCamera)
        .Field("PlaneDistance", &Canvas::PlaneDistance)
        .Field("SortingOrder", &Canvas::SortingOrder)
        .Field("OverrideSorting", &Canvas::OverrideSorting);
}

List<Ref<Canvas>> Canvas::Roots()
{
    List<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : EnabledCanvases()) {
        if (canvas->IsRoot())
            roots.Add(canvas);
    }
    return roots;
}

Ref<Canvas> Canvas::RootOf(const Ref<Entity>& entity)
{
    const List<Ref<Canvas>> above = entity->GetComponentsInParent<Canvas>();
    // The list runs from the object upwards, so its last canvas is the outermost.
    return above.empty() ? nullptr : above.back();
}

Ref<Camera> Canvas::ViewCamera() const
{
    const Ref<Canvas> root = RootOf(Object());
    if (root->Mode == CanvasMode::Overlay)
        return {};
    // A camera canvas without a camera gives none here and is then treated as an overlay; a world
    // canvas falls back to the main camera.
    return root->WorldCamera || root->Mode == CanvasMode::Camera ? root->WorldCamera : Camera::Main();
}

bool Canvas::IsInView() const
{
    const Ref<Camera> camera = ViewCamera();
    // Having no camera rules out only a world canvas, since the other modes can then cover the
    // screen.
    return camera ? camera->IsActiveAndEnabled() : RootOf(Object())->Mode != CanvasMode::World;
}

Rect Canvas::PixelRect() const
{
    const Ref<Camera> camera = ViewCamera();
    return Rect::FromCorners(Vec2(0), camera ? camera->PixelSize() : platform::Screen::Size());
}

float Canvas::ScaleFactor() const
{
    const Ref<Canvas> root = RootOf(Object());
    // Only a scaler on the root's own object counts, and a world canvas stays at 1.
    const CanvasScaler* scaler = FindEnabled<CanvasScaler>(*root->Object());
    return scaler && root->Mode != CanvasMode::World ? scaler->ScaleFor(PixelRect().Size()) : 1;
}

Vec2 Canvas::WorldToScreen(Vec3 point) const
{
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->WorldToScreenPoint(point) : point;
}

std::array<Vec2, 4> Canvas::WorldToScreen(const std::array<Vec3, 4>& corners) const
{
    // Finding the camera means finding the root canvas above this one, which costs more than the four points do.
    const Ref<Camera> camera = ViewCamera();
    std::array<Vec2, 4> points;
    std::ranges::transform(
        corners, points.begin(), [&](Vec3 corner) { return camera ? camera->WorldToScreenPoint(corner) : corner; });
    return points;
}

Ray Canvas::ScreenPointToRay(Vec2 point) const
{
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->ScreenPointToRay(point) : Ray{Vec3(point, -OverlayDepth)};
}

void Canvas::FitToView()
{
    if (Mode == CanvasMode::World || !IsRoot())
        return;
    const Vec2 pixels = PixelRect().Size();
    // 1920 by 1080 pixels at a scale of 1.5 make a canvas of 1280 by 720 units.
    const Vec2 size = pixels / ScaleFactor();
    RectTransform()->Fit(size);
    if (const Ref<Camera> camera = ViewCamera()) {
        const SceneObject& eye = *camera->Object();
        // Scaled so that the canvas height fills the view at that distance: a view 200 high and
        // 720 units give 0.28.
        Pose(*Object(), eye.Position() + eye.Forward() * PlaneDistance, eye.Rotation(),
            ViewHeightAt(*camera, PlaneDistance) / size.y);
    } else {
        // Makes one world unit one pixel, which is why the conversions above can pass points
        // through unchanged when there is no camera.
        Pose(*Object(), Vec3(pixels / 2.0f, 0), {}, ScaleFactor());
    }
}

void Canvas::OnEnabled()
{
    EnabledCanvases().Add(this);
    // Fits at once, so that size and pose are right before the next layout step.
    FitToView();
}

void Canvas::OnDisabled()
{
    EnabledCanvases().Remove(this);
}

std::optional<Vec2> ScreenToLocal(const Ref<Entity>& entity, Vec2 screenPoint)
{
    const Ref<Canvas> canvas = Canvas::RootOf(entity);
    if (!canvas)
        return std::nullopt;
    const SceneObject& object = *entity->Object();
    const Ray ray = canvas->ScreenPointToRay(screenPoint);
    // The plane goes through the object's position and faces along its forward axis, so the local
    // z of a hit is about 0 and can be dropped.
    const std::optional<float> distance = ray.HitPlane(object.Position(), object.Forward());
    return distance ? std::optional<Vec2>(object.InverseTransformPoint(ray.PointAt(*distance))) : std::nullopt;
}

Rect ScreenRectOf(const Ref<Entity>& entity)
{
    const Ref<Canvas> canvas = Canvas::RootOf(entity);
    const RectTransform* rect = RectTransform::Find(*entity->Object());
    if (!canvas || !rect)
        return {};
    // A turned or tilted rectangle gives the upright box around its four projected corners.
    return BoundsOf(canvas->WorldToScreen(rect->WorldCorners()));
}

}  // namespace engine
