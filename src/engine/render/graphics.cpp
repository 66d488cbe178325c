#include "engine/render/graphics.h"

#include "engine/scene/time.h"

namespace engine::Graphics {

namespace gpu = platform::gpu;

namespace {

std::int64_t drawCalls = 0;

bool ComesBefore(const Draw& a, const Draw& b)
{
    const auto key = [](const Draw& draw) {
        const int queue = draw.Surface->Queue();
        // Solid things go from near to far, so that what they hide is never shaded.
        return queue < RenderQueue::Transparent ? std::tuple(false, 0, queue, draw.Distance)
                                                : std::tuple(true, draw.SortingOrder, queue, -draw.Distance);
    };
    return key(a) < key(b);
}

ShaderValues ValuesOf(const View& view, const RenderTexture& target)
{
    static const PropertyId ViewProjection = "_ViewProjection";
    static const PropertyId CameraPosition = "_CameraPosition";
    static const PropertyId CameraRight = "_CameraRight";
    static const PropertyId CameraUp = "_CameraUp";
    static const PropertyId TargetSize = "_TargetSize";
    static const PropertyId Now = "_Time";

    ShaderValues values;
    values.SetMatrix(ViewProjection, view.ViewProjection);
    values.SetVector(CameraPosition, Vec4(view.Position, 1));
    values.SetVector(CameraRight, Vec4(view.Right, 0));
    values.SetVector(CameraUp, Vec4(view.Up, 0));
    values.SetVector(TargetSize, Vec4(target.Size(), 0, 0));
    values.SetFloat(Now, Time::Now());
    return values;
}

void DrawPass(const Draw& draw, int pass, const ShaderValues& viewValues)
{
    static const PropertyId Model = "_Model";
    static const PropertyId MainTex = "_MainTex";

    const int count = draw.IndexCount < 0 ? draw.Triangles->IndexCount() - draw.FirstIndex : draw.IndexCount;
    if (count <= 0)
        return;
    ++drawCalls;
    if (!gpu::IsAvailable())
        return;

    ShaderValues own;
    own.SetMatrix(Model, draw.Model);
    if (draw.MainTexture)
        own.SetTexture(MainTex, draw.MainTexture);
    const ShaderValues* layers[] = {&own, draw.Values, draw.Surface.Get(), &viewValues};
    std::optional<gpu::DrawState> state = draw.Surface->GetShader()->Use(pass, layers);
    if (!state)
        return;
    // A mirror turns every triangle's corners round.
    if (state->Culling != gpu::Cull::Off && glm::determinant(glm::mat3(draw.Model)) < 0)
        state->Culling = state->Culling == gpu::Cull::Back ? gpu::Cull::Front : gpu::Cull::Back;
    draw.Triangles->OnDevice().Draw(draw.FirstIndex, count, *state);
}

void Bind(RenderTexture& target)
{
    target.Create();
    if (gpu::IsAvailable())
        target.Storage().Bind();
}

const TriangleBuffer& WholeTarget()
{
    static const TriangleBuffer quad = [] {
        const auto corner
            = [](float x, float y) { return Vertex{.Position = {x * 2 - 1, y * 2 - 1, 0}, .Uv = {x, y}}; };
        TriangleBuffer triangles;
        triangles.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        return triangles;
    }();
    return quad;
}

}  // namespace

void Clear(RenderTexture& target, std::optional<Color> color, bool depth)
{
    Bind(target);
    if (gpu::IsAvailable())
        gpu::Clear(color ? std::optional(Vec4(Vec3(color->ToVec4()) * color->a, color->a)) : std::nullopt, depth);
}

void DrawAll(RenderTexture& target, const View& view, DrawList& draws)
{
    std::erase_if(draws, [](const Draw& draw) { return !draw.Surface || !draw.Triangles; });
    std::ranges::stable_sort(draws, ComesBefore);
    Bind(target);
    const ShaderValues viewValues = ValuesOf(view, target);
    for (const Draw& draw : draws) {
        for (int pass = 0; pass < draw.Surface->GetShader()->PassCount(); ++pass)
            DrawPass(draw, pass, viewValues);
    }
}

void CopyWithDepth(RenderTexture& source, RenderTexture& destination)
{
    if (source.Size() != destination.Size() || !source.HasDepth() || !destination.HasDepth() || source.Samples() != 1
        || destination.Samples() != 1)
        throw std::invalid_argument("Only pictures of one size, with a depth and one sample, copy with their depth");
    if (!gpu::IsAvailable())
        return;
    ++drawCalls;
    source.Storage().CopyTo(destination.Storage(), true);
}

void Blit(const Ptr<Texture>& source, const Ptr<RenderTexture>& destination)
{
    const Ptr<RenderTexture> drawn = source.As<RenderTexture>();
    if (drawn && destination->Samples() == 1 && gpu::IsAvailable()) {
        ++drawCalls;
        drawn->Storage().CopyTo(destination->Storage());
        return;
    }
    Blit(source, destination, Material::Shared("Copy"));
}

void Blit(const Ptr<Texture>& source, const Ptr<RenderTexture>& destination, const Ptr<Material>& material, int pass)
{
    static const PropertyId MainTexelSize = "_MainTexelSize";

    ShaderValues values = ValuesOf({}, *destination);
    if (source)
        values.SetVector(MainTexelSize, Vec4(1.0f / Vec2(source->Size()), 0, 0));
    Bind(*destination);
    DrawPass({.Triangles = &WholeTarget(), .Surface = material, .MainTexture = source}, pass, values);
}

std::int64_t DrawCallCount()
{
    return drawCalls;
}

}  // namespace engine::Graphics
