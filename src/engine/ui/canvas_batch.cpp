/*
 * Turns the graphics of each root canvas that a view shows into quads in a buffer, and into draws
 * that each cover a run of its indices. `CollectAll` takes one buffer per canvas from a shared
 * pool and walks the canvas; `Add` culls and shades a graphic, and `DrawFor` extends the last draw
 * or opens another. Draws keep pointers into the pool, so its buffers are handed out again only
 * after the end of the frame.
 */
#include "engine/ui/canvas_batch.h"

#include "engine/scene/frame.h"

#include <deque>

namespace engine {
namespace {

/// How far a graphic may draw outside its rectangle (a shadow, an overflowing text) and still not be culled.
constexpr Insets CullingMargin{64, 64, 64, 64};
constexpr float NearestDistance = 0.01f;

struct Resources {
    Ptr<Material> material = New<Material>(Shader::Find("Canvas"));
    /// One for each canvas of each view of a frame.
    std::deque<TriangleBuffer> buffers;
    size_t buffersInUse = 0;

    // A deque leaves its elements in place when it grows at the end, so the pointers that earlier
    // draws hold stay valid.
    TriangleBuffer& TakeBuffer()
    {
        TriangleBuffer& buffer = buffersInUse < buffers.size() ? buffers[buffersInUse] : buffers.emplace_back();
        ++buffersInUse;
        // `DrawFor` takes an empty buffer as the sign of a canvas's first quad.
        buffer.Clear();
        return buffer;
    }
};

std::optional<Resources> resources;

const ShutdownStep ForgetResources{[] { resources.reset(); }};
const FrameStep FreeBuffers{Phase::EndOfFrame, "canvas buffers", [] {
                                if (resources)
                                    resources->buffersInUse = 0;
                            }};
const DrawSource Canvases{[](const View& view, DrawList& draws) {
    if (platform::gpu::IsAvailable())
        CanvasBatch::CollectAll(view, draws);
}};

bool Shows(const View& view, const Canvas& root)
{
    if (root.Mode == CanvasMode::World)
        return view.Source && view.Sees(root.Object()->Layer());
    const Ref<Camera> camera = root.ViewCamera();
    return camera ? view.Source == camera : !view.Source;
}

/// Maps the plane of a graphic through a matrix, with less work than a full product.
struct PlaneMap {
    // Maps every point to zero, w included. `LiesOutside` then finds 0 < -0 and 0 > 0 both false,
    // so a missing mask culls nothing.
    PlaneMap() = default;
    explicit PlaneMap(const Mat4& matrix)
        : right(matrix[0])
        , up(matrix[1])
        , origin(matrix[3])
    {
    }

    Vec4 operator()(Vec2 point) const
    {
        return {right.x * point.x + up.x * point.y + origin.x, right.y * point.x + up.y * point.y + origin.y,
            right.z * point.x + up.z * point.y + origin.z, right.w * point.x + up.w * point.y + origin.w};
    }

    Vec4 right{0};
    Vec4 up{0};
    Vec4 origin{0};
};

/// Maps a graphic to offsets from a mask's centre, counted in `unit`s.
PlaneMap MapInto(const Clip& clip, const Mat4& localToWorld, Vec2 unit)
{
    // With a centre of (100, 50) and a unit of (100, 50), the point (200, 50) in the mask's space
    // maps to (1, 0).
    PlaneMap map(clip.WorldToLocal * localToWorld);
    const Vec4 divisor(unit, 1, 1);
    map.right /= divisor;
    map.up /= divisor;
    map.origin = (map.origin - Vec4(clip.Area.Center(), 0, 0)) / divisor;
    return map;
}

/// Whether all of an area maps beyond one side of the square from -w to w.
bool LiesOutside(const PlaneMap& map, const Rect& area)
{
    // One bit for each side, which survives only if all four corners lie beyond that side. With w
    // at 1, corners at x -3 and -2 keep the first bit; -3 and 3 keep neither, so a graphic that
    // spans the view stays.
    unsigned sides = ~0u;
    for (const Vec2& corner : CornersOf(area)) {
        const Vec4 at = map(corner);
        sides &= (at.x < -at.w) | (at.x > at.w) << 1 | (at.y < -at.w) << 2 | (at.y > at.w) << 3;
    }
    return sides != 0;
}

float PixelsPerUnit(const PlaneMap& toView, glm::ivec2 viewSize)
{
    const Vec2 half = Vec2(viewSize) / 2.0f;
    const float longest = std::max(Length(Vec2(toView.right) * half), Length(Vec2(toView.up) * half));
    // Depth is taken at the graphic's origin, and the floor keeps the division finite there. A
    // `right` of 0.002 in x, a view 1000 pixels wide and a w of 2 give 0.002 * 500 / 2 = 0.5.
    return longest / std::max(std::abs(toView.origin.w), NearestDistance);
}

Vec4 Premultiplied(Color color, bool additive)
{
    // Under premultiplied blending an alpha of 0 adds light without covering what lies behind, so
    // additive graphics can share a draw with others.
    return {color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a};
}

}  // namespace

void CanvasBatch::CollectAll(const View& view, DrawList& draws)
{
    if (!resources)
        resources.emplace();
    for (const Ref<Canvas>& root : Canvas::Roots()) {
        if (!Shows(view, *root))
            continue;
        CanvasBatch batch(*root, view, resources->TakeBuffer(), draws);
        WalkCanvas(*root, [&](Graphic& graphic, const CanvasState& state) { batch.Add(graphic, state); });
    }
}

// The whole canvas gets one distance, measured at its root, so its draws do not differ in it.
CanvasBatch::CanvasBatch(const Canvas& root, const View& view, TriangleBuffer& triangles, DrawList& draws)
    : _view(view)
    , _triangles(triangles)
    , _draws(draws)
    , _blank{.Triangles = &triangles,
          .IndexCount = 0,
          .Surface = resources->material,
          .Distance = view.Source ? view.DistanceOf(root.Object()->Position()) : 0}
{
}

void CanvasBatch::Add(Graphic& graphic, const CanvasState& state)
{
    const Color shade = graphic.Tint.WithAlpha(graphic.Tint.a * graphic.Alpha() * state.Alpha);
    if (shade.a <= 0 || (state.Box && state.Box->Area.IsEmpty()))
        return;
    const Mat4& localToWorld = graphic.Object()->LocalToWorld();
    const Rect reach = CullingMargin.Grow(graphic.Area());
    const PlaneMap toBox = state.Box ? MapInto(*state.Box, localToWorld, state.Box->Area.Size() / 2.0f) : PlaneMap();
    // Only the square mask culls here; the round one just travels with the vertices.
    if (LiesOutside(toBox, reach))
        return;
    const PlaneMap toView(_view.ViewProjection * localToWorld);
    const float pixelsPerUnit = PixelsPerUnit(toView, _view.Size);
    if (LiesOutside(toView, reach) || pixelsPerUnit == 0)
        return;

    const PlaneMap toWorld(localToWorld);
    const PlaneMap toRound = state.Round ? MapInto(*state.Round, localToWorld, Vec2(1)) : PlaneMap();
    const Vec2 roundExtents = state.Round ? state.Round->Area.Size() / 2.0f : Vec2(1);
    const float radius = state.Round ? state.Round->Radius : 0;
    // Opacity is already in `shade`, so only the red, green and blue of the graphic's colour
    // count.
    const Color color = shade * graphic.GetColor().WithAlpha(1);
    const float desaturation = Clamp01(graphic.Desaturation + state.Desaturation);
    const float brightness = std::clamp(graphic.Brightness + state.Brightness, -1.0f, 1.0f);
    const Ptr<Material>& material = graphic.CustomMaterial ? graphic.CustomMaterial : resources->material;

    for (const Quad& quad : graphic.Quads(pixelsPerUnit)) {
        const Color factor = quad.TakesColor ? color : shade;
        const Vec4 top = Premultiplied(quad.TopColor * factor, graphic.Additive);
        const Vec4 bottom = Premultiplied(quad.BottomColor * factor, graphic.Additive);
        const Vec4 look(quad.Edge, quad.Softness, desaturation, brightness);
        const auto vertex = [&](size_t corner, Vec4 vertexColor) {
            const Vec2 at = quad.Corners[corner];
            return Vertex{toWorld(at), Vec3(Vec2(toBox(at)), radius), quad.Uvs[corner], vertexColor, look,
                Vec4(Vec2(toRound(at)), roundExtents)};
        };
        // Has to come before `AddQuad`, since a new draw starts at the current index count.
        Draw& draw = DrawFor(quad, material, state.SortingOrder);
        _triangles.AddQuad(vertex(0, bottom), vertex(1, top), vertex(2, top), vertex(3, bottom));
        draw.IndexCount = _triangles.IndexCount() - draw.FirstIndex;
    }
}

Draw& CanvasBatch::DrawFor(const Quad& quad, const Ptr<Material>& material, int sortingOrder)
{
    // While the buffer is empty, the last draw may belong to another canvas, or there may be none.
    // Only the last one is tried, which keeps the order of drawing: textures A, B, A make three
    // draws.
    if (_triangles.IndexCount() > 0 && _draws.back().MainTexture == quad.Source && _draws.back().Surface == material
        && _draws.back().SortingOrder == sortingOrder)
        return _draws.back();
    Draw& draw = _draws.emplace_back(_blank);
    draw.FirstIndex = _triangles.IndexCount();
    draw.MainTexture = quad.Source;
    draw.Surface = material;
    draw.SortingOrder = sortingOrder;
    return draw;
}

}  // namespace engine
