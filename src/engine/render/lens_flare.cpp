/*
 * Turns enabled flares into quads in a camera's draw list, by one of two paths. For a camera that
 * no batch binds, Collect projects and draws with that same camera. For a bound pair Collect does
 * nothing, and the draw source projects with the game camera but draws in the view of the flare
 * camera. Both paths end in DrawAs, and the two lists at the top, kept up to date by the lifecycle
 * hooks, tell them which flares and batches there are.
 */
#include "engine/render/lens_flare.h"

#include "base/type.h"
#include "engine/render/camera.h"
#include "engine/render/lens_flare_batch.h"

namespace engine {

namespace {

List<Ref<LensFlare>> enabledFlares;
List<Ref<LensFlareBatch>> batches;

/// For a camera that no batch is bound to.
bool SeesFlares(const Camera& camera)
{
    // Inactive batches are looked for too: one that is switched off must be found to hide the
    // flares, as finding none shows them.
    const Ref<LensFlareBatch> batch = camera.GetComponentInChildren<LensFlareBatch>(IncludeInactive);
    return !batch || batch->IsActiveAndEnabled();
}

/// A flare camera sees no layer, and draws every flare that its game camera sees.
const DrawSource Flares{[](const View& view, DrawList& draws) {
    if (!view.Source)
        return;
    const Ref<LensFlareBatch> batch = LensFlareBatch::DrawingWith(*view.Source);
    if (!batch || !batch->IsActiveAndEnabled() || !batch->GameCamera->IsActiveAndEnabled())
        return;
    for (const Ref<LensFlare>& flare : enabledFlares)
        flare->DrawAs(view, *batch->GameCamera, draws);
}};

}  // namespace

void LensFlareBatch::Describe(base::Type<LensFlareBatch>& type)
{
    type.Base<Component>()
        .OptionalField("GameCamera", &LensFlareBatch::GameCamera)
        .OptionalField("FlareCamera", &LensFlareBatch::FlareCamera)
        .Method("ForceRefresh", &LensFlareBatch::ForceRefresh);
}

void LensFlareBatch::OnCreated()
{
    // Listed from creation to destruction, not while enabled, so a disabled batch still counts as
    // bound and its game camera does not start to draw flares itself.
    batches.Add(this);
}

void LensFlareBatch::OnDestroyed()
{
    batches.Remove(this);
}

Ref<LensFlareBatch> LensFlareBatch::DrawingWith(const Camera& flareCamera)
{
    return batches.Find(
        [&](const Ref<LensFlareBatch>& batch) { return batch->IsBound() && batch->FlareCamera.Get() == &flareCamera; });
}

Ref<LensFlareBatch> LensFlareBatch::BoundTo(const Camera& gameCamera)
{
    return batches.Find(
        [&](const Ref<LensFlareBatch>& batch) { return batch->IsBound() && batch->GameCamera.Get() == &gameCamera; });
}

void LensFlareBatch::ForceRefresh()
{
    // With one camera in both roles, the lines below would take away its own clearing and culling
    // mask.
    if (!IsBound() || FlareCamera == GameCamera)
        return;
    FlareCamera->TargetTexture = GameCamera->TargetTexture;
    // A higher depth that is already set stays: 5 over a game camera at 2 remains 5, while 0
    // becomes 3.
    FlareCamera->Depth = std::max(FlareCamera->Depth, GameCamera->Depth + 1);
    FlareCamera->Clear = ClearMode::Nothing;
    FlareCamera->CullingMask = 0;
}

void LensFlare::Element::Describe(base::Type<Element>& type)
{
    type.Field("Offset", &Element::Offset).Field("Size", &Element::Size).Field("Tint", &Element::Tint);
}

void LensFlare::Describe(base::Type<LensFlare>& type)
{
    type.Base<Renderer>()
        .Field("Elements", &LensFlare::Elements)
        .Field("Scale", &LensFlare::Scale)
        .Field("Brightness", &LensFlare::Brightness)
        .Field("Tint", &LensFlare::Tint);
}

List<LensFlare::Element> LensFlare::DefaultElements()
{
    return {
        {0, Vec2(0.35f), Color::White},
        {0, Vec2(1.1f, 0.04f), Color::White.WithAlpha(0.7f)},
        {1.3f, Vec2(0.08f), Color::White.WithAlpha(0.25f)},
        {1.7f, Vec2(0.16f), Color::White.WithAlpha(0.15f)},
    };
}

void LensFlare::OnEnabled()
{
    Renderer::OnEnabled();
    enabledFlares.Add(this);
}

void LensFlare::OnDisabled()
{
    Renderer::OnDisabled();
    enabledFlares.Remove(this);
}

void LensFlare::Collect(const View& view, DrawList& draws)
{
    // A bound camera leaves its flares to its batch's flare camera; so does that camera, whose mask sees nothing.
    if (LensFlareBatch::BoundTo(*view.Source) || LensFlareBatch::DrawingWith(*view.Source) || !SeesFlares(*view.Source))
        return;
    DrawAs(view, *view.Source, draws);
}

void LensFlare::DrawAs(const View& view, const Camera& seer, DrawList& draws)
{
    const Vec3 source = seer.WorldToViewportPoint(Object()->Position());
    if (source.z <= 0 || Brightness <= 0 || !Rect{0, 0, 1, 1}.Contains(source))
        return;

    _triangles.Clear();
    for (const Element& element : Elements) {
        // The source goes from 0..1 to -1..1, then slides through the middle. At viewport x 0.75
        // it lies at 0.5; offset 1 gives 0, and 1.7 gives -0.35.
        const Vec2 center = (Vec2(source) * 2.0f - 1.0f) * (1 - element.Offset);
        // The view is 2 units high here, so a size in heights is already the half extent. Dividing
        // x by the aspect keeps equal sizes square on a wide view.
        const Vec2 half = element.Size * Scale / Vec2(seer.Aspect(), 1);
        const Vec4 color = (element.Tint * Tint).ToVec4() * Vec4(1, 1, 1, Brightness);
        const auto corner = [&](Vec2 uv) {
            return Vertex{.Position = Vec3(center + (uv * 2.0f - 1.0f) * half, 0), .Uv = uv, .Color = color};
        };
        _triangles.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }

    Draw& draw = draws.emplace_back(MakeDraw(view, _triangles));
    if (!draw.Surface)
        draw.Surface = Material::Shared("Flare");
}

}  // namespace engine
