#include "engine/render/camera.h"

#include "base/type.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_values.h"
#include "engine/scene/guarded.h"
#include "platform/device/screen.h"

namespace engine {

namespace {

List<Ref<Camera>> enabledCameras;

List<Ref<ImageEffect>> EnabledEffects(const Camera& camera)
{
    return camera.GetComponents<ImageEffect>().FindAll([](const auto& effect) { return effect->IsActiveAndEnabled(); });
}

void ApplyEffects(const List<Ref<ImageEffect>>& effects, Ptr<RenderTexture> picture, const Ptr<RenderTexture>& last)
{
    for (const Ref<ImageEffect>& effect : effects) {
        const Ptr<RenderTexture> next
            = effect == effects.back() ? last : RenderTexture::Temporary(picture->Width(), picture->Height());
        Guarded("OnRenderImage", effect.Get(), [&] { effect->OnRenderImage(picture, next); });
        picture = next;
    }
}

}  // namespace

void Camera::Describe(base::Type<Camera>& type)
{
    type.Base<Component>()
        .Field("Depth", &Camera::Depth)
        .Field("CullingMask", &Camera::CullingMask)
        .Field("Clear", &Camera::Clear)
        .Field("BackgroundColor", &Camera::BackgroundColor)
        .Field("Orthographic", &Camera::Orthographic)
        .Field("OrthographicSize", &Camera::OrthographicSize)
        .Field("FieldOfView", &Camera::FieldOfView)
        .Field("NearClip", &Camera::NearClip)
        .Field("FarClip", &Camera::FarClip)
        .Field("DepthTexture", &Camera::DepthTexture);
}

Ref<Camera> Camera::Main()
{
    return enabledCameras.Find([](const Ref<Camera>& camera) { return camera->Object()->Tag() == "MainCamera"; });
}

List<Ref<Camera>> Camera::All()
{
    List<Ref<Camera>> cameras = enabledCameras;
    cameras.SortBy([](const Ref<Camera>& camera) { return camera->Depth; });
    return cameras;
}

void Camera::OnEnabled()
{
    enabledCameras.Add(this);
}

void Camera::OnDisabled()
{
    enabledCameras.Remove(this);
}

glm::ivec2 Camera::PixelSize() const
{
    return TargetTexture ? TargetTexture->Size() : platform::Screen::Size();
}

float Camera::Aspect() const
{
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::WorldToCameraMatrix() const
{
    return glm::inverse(CameraToWorldMatrix());
}

Mat4 Camera::CameraToWorldMatrix() const
{
    return PoseMatrix(Object()->Position(), Object()->Rotation(), {1, 1, -1});
}

Mat4 Camera::ProjectionMatrix() const
{
    const Vec2 half = HalfSizeAt(NearClip);
    return Orthographic ? glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                        : glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

Vec2 Camera::HalfSizeAt(float distance) const
{
    const float height = Orthographic ? OrthographicSize : distance * std::tan(FieldOfView * DegreesToRadians / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const
{
    const Vec3 local = Inverse(Object()->Rotation()) * (point - Object()->Position());
    const Vec2 half = HalfSizeAt(local.z);
    return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half / 2.0f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const
{
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return Object()->Position() + Object()->Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const
{
    return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    const Vec2 offset = point / Vec2(PixelSize()) * 2.0f - 1.0f;
    const Vec3 direction = Orthographic ? Axis::Forward : Normalized(Vec3(offset * HalfSizeAt(1), 1));
    return {ScreenToWorldPoint({point, NearClip}), Object()->Rotation() * direction};
}

void Camera::CopyFrom(const Camera& other)
{
    Depth = other.Depth;
    CullingMask = other.CullingMask;
    Clear = other.Clear;
    BackgroundColor = other.BackgroundColor;
    Orthographic = other.Orthographic;
    OrthographicSize = other.OrthographicSize;
    FieldOfView = other.FieldOfView;
    NearClip = other.NearClip;
    FarClip = other.FarClip;
    TargetTexture = other.TargetTexture;
    DepthTexture = other.DepthTexture;
    Object()->SetPosition(other.Object()->Position());
    Object()->SetRotation(other.Object()->Rotation());
}

void Camera::Render()
{
    static const PropertyId SceneDepth = "_SceneDepth";

    List<Ref<ImageEffect>> effects = EnabledEffects(*this);
    for (const Ref<ImageEffect>& effect : effects)
        Guarded("OnPreRender", effect.Get(), [&] { effect->OnPreRender(); });
    // One may have turned itself off, or been destroyed, before the picture reaches it.
    effects.RemoveAll([](const Ref<ImageEffect>& effect) { return !effect || !effect->IsActiveAndEnabled(); });

    const View view = MakeView();
    DrawList draws;
    DrawSource::CollectAll(view, draws);

    const Ptr<RenderTexture> destination = Destination();
    const bool keepsDepth = DepthTexture == DepthTextureMode::Depth;
    const Ptr<RenderTexture> picture = Workspace(destination, !effects.IsEmpty(), keepsDepth);
    DrawInto(*picture, view, draws);
    if (keepsDepth)
        ShaderGlobals().SetTexture(SceneDepth, picture->DepthTexture());
    if (!effects.IsEmpty())
        ApplyEffects(effects, picture, destination);
    else if (picture != destination)
        Graphics::Blit(picture, destination);
    // A later camera must not read this one's depth, and the picture goes back to the pool.
    if (keepsDepth)
        ShaderGlobals().SetTexture(SceneDepth, nullptr);
}

void Camera::RenderWithShader(const Ptr<Shader>& shader, std::string_view tag)
{
    const View view = MakeView();
    DrawList draws;
    DrawSource::CollectAll(view, draws);
    std::erase_if(
        draws, [&](const Draw& draw) { return !draw.Surface || draw.Surface->GetShader()->Tag(tag).empty(); });
    const Ptr<Material> replacement = New<Material>(shader);
    for (Draw& draw : draws)
        draw.Surface = replacement;
    DrawInto(*Destination(), view, draws);
}

View Camera::MakeView()
{
    const Ref<SceneObject> object = Object();
    return {.Source = this,
        .CullingMask = CullingMask,
        .ViewProjection = ProjectionMatrix() * WorldToCameraMatrix(),
        .Position = object->Position(),
        .Right = object->Right(),
        .Up = object->Up(),
        .Forward = object->Forward(),
        .Size = PixelSize()};
}

Ptr<RenderTexture> Camera::Destination() const
{
    return TargetTexture ? TargetTexture : Display::Picture();
}

Ptr<RenderTexture> Camera::Workspace(const Ptr<RenderTexture>& destination, bool hasEffects, bool keepsDepth) const
{
    const bool startsAfresh = Clear == ClearMode::Color;
    const int samples = startsAfresh && !Orthographic ? Display::Samples() : 1;
    if (!hasEffects && !keepsDepth && samples <= destination->Samples() && destination->HasDepth())
        return destination;

    const Ptr<RenderTexture> picture = RenderTexture::Temporary(destination->Width(), destination->Height(), true,
        samples, keepsDepth ? DepthSampling::On : DepthSampling::Off);
    if (!startsAfresh) {
        Graphics::Blit(destination, picture);
        Graphics::Clear(*picture, std::nullopt, true);
    }
    return picture;
}

void Camera::DrawInto(RenderTexture& target, const View& view, DrawList& draws) const
{
    if (Clear != ClearMode::Nothing)
        Graphics::Clear(target, Clear == ClearMode::Color ? std::optional(BackgroundColor) : std::nullopt, true);
    Graphics::DrawAll(target, view, draws);
}

Rect Camera::ScreenRectOf(const Bounds& bounds) const
{
    std::optional<Rect> seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = glm::mix(bounds.Min(), bounds.Max(),
            Vec3(static_cast<float>(corner & 1), static_cast<float>(corner >> 1 & 1), static_cast<float>(corner >> 2)));
        const Vec3 point = WorldToScreenPoint(at);
        if (point.z <= 0)
            return {};
        const Rect dot = Rect::FromCorners(Vec2(point), Vec2(point));
        seen = seen ? Rect::FromCorners(glm::min(seen->Min(), dot.Min()), glm::max(seen->Max(), dot.Max())) : dot;
    }
    return seen->Intersection(Rect::FromCorners({}, platform::Screen::Size()));
}

Ref<Camera> ScreenCameraFor(const SceneObject& object)
{
    const auto sees = [&](const Ref<Camera>& camera) {
        return camera && !camera->TargetTexture && (camera->CullingMask >> object.Layer() & 1);
    };
    return sees(Camera::Main()) ? Camera::Main() : List<Ref<Camera>>(Camera::All()).Find(sees);
}

Rect ScreenRectOfMeshes(const Ref<SceneObject>& object)
{
    Rect drawn;
    for (const Ref<MeshRenderer>& mesh : object->GetComponentsInChildren<MeshRenderer>()) {
        if (const Ref<Camera> camera = mesh->IsEnabled() ? ScreenCameraFor(*mesh->Object()) : nullptr)
            drawn = drawn.Union(camera->ScreenRectOf(mesh->WorldBounds()));
    }
    return drawn;
}

}  // namespace engine
