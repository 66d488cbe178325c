/*
 * Turns the knots that a subclass supplies into a strip of quads facing the viewer. `Collect`
 * works out two edge vertices at each knot and joins neighbouring pairs into quads. The whole band
 * then goes out as one draw.
 */
#include "engine/render/ribbon_renderer.h"

#include "base/type.h"

namespace engine {

void RibbonRenderer::Describe(base::Type<RibbonRenderer>& type)
{
    type.Base<Renderer>()
        .Field("Width", &RibbonRenderer::Width)
        .Field("WidthCurve", &RibbonRenderer::WidthCurve)
        .Field("Colors", &RibbonRenderer::Colors);
}

void RibbonRenderer::Collect(const View& view, DrawList& draws)
{
    const List<Knot> knots = Knots();
    if (knots.Count() < 2)
        return;

    const auto edgesAt = [&](int index) {
        const auto& [position, along] = knots[index];
        // Runs from the knot before to the knot after, clamped at the ends: with four knots, index
        // 1 takes knot 2 minus knot 0, and index 3 takes knot 3 minus knot 2.
        const Vec3 heading
            = knots[std::min(index + 1, knots.Count() - 1)].Position - knots[std::max(index - 1, 0)].Position;
        const Vec3 side = Normalized(glm::cross(view.Forward, heading)) * (Width * WidthCurve.Evaluate(along) / 2);
        const Vec4 color = Colors.Evaluate(along).ToVec4();
        return std::pair(Vertex{.Position = position - side, .Uv = {along, 0}, .Color = color},
            Vertex{.Position = position + side, .Uv = {along, 1}, .Color = color});
    };
    // The draw keeps a pointer to this buffer, which therefore has to outlive the call and cannot
    // be a local.
    _triangles.Clear();
    std::pair<Vertex, Vertex> behind = edgesAt(0);
    for (int index = 1; index < knots.Count(); ++index) {
        const std::pair<Vertex, Vertex> ahead = edgesAt(index);
        _triangles.AddQuad(behind.first, behind.second, ahead.second, ahead.first);
        behind = ahead;
    }

    Draw& draw = draws.emplace_back(MakeDraw(view, _triangles));
    if (!draw.Surface)
        draw.Surface = Material::Shared("Streak");
}

}  // namespace engine
