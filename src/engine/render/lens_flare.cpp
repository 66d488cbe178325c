#include "engine/render/lens_flare.h"

#include "base/type.h"
#include "engine/render/camera.h"
#include "engine/render/lens_flare_batch.h"

REGISTER_TYPE(engine::LensFlareBatch);

namespace engine {

namespace {

bool SeesFlares(const Camera& camera)
{
    const Ref<LensFlareBatch> batch = camera.GetComponentInChildren<LensFlareBatch>(IncludeInactive);
    return !batch || batch->IsActiveAndEnabled();
}

}  // namespace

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

void LensFlare::Collect(const View& view, DrawList& draws)
{
    const Vec3 source = view.Source->WorldToViewportPoint(Object()->Position());
    if (!SeesFlares(*view.Source) || source.z <= 0 || Brightness <= 0 || !Rect{0, 0, 1, 1}.Contains(source))
        return;

    _triangles.Clear();
    for (const Element& element : Elements) {
        const Vec2 center = (Vec2(source) * 2.0f - 1.0f) * (1 - element.Offset);
        const Vec2 half = element.Size * Scale / Vec2(view.Source->Aspect(), 1);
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
