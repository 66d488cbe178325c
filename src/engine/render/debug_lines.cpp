#include "engine/render/debug_lines.h"

#include "engine/render/camera.h"
#include "engine/scene/frame.h"

namespace engine::DebugLines {

namespace {

struct Line {
    Vec3 start;
    Vec3 end;
    Color color;
    float lastTime;
    bool depthTest;
};

bool isVisible = false;
std::vector<Line> lines;
TriangleBuffer triangles;

void AddQuad(const View& view, const Line& line)
{
    constexpr float HalfWidthPerDistance = 0.002f;
    const Vec3 side = Normalized(glm::cross(view.Forward, line.end - line.start)) * HalfWidthPerDistance;
    const auto corner = [&](Vec3 point, float edge) {
        const float distance = view.DistanceOf(point);
        Vec3 position = point + side * distance * (edge * 2 - 1);
        // Sliding a corner toward the camera takes it in front of everything without moving it on the screen.
        if (!line.depthTest && distance > 0)
            position = glm::mix(view.Position, position, view.Source->NearClip * 2 / distance);
        return Vertex{.Position = position, .Uv = {0, edge}, .Color = line.color.ToVec4()};
    };
    triangles.AddQuad(corner(line.start, 0), corner(line.start, 1), corner(line.end, 1), corner(line.end, 0));
}

void Collect(const View& view, DrawList& draws)
{
    if (lines.empty() || !view.Source || view.Source != Camera::Main())
        return;
    triangles.Clear();
    for (const Line& line : lines)
        AddQuad(view, line);
    draws.push_back({.Triangles = &triangles, .Surface = Material::Shared("Streak")});
}

const DrawSource Source{Collect};
const FrameStep Expire{Phase::Pump, "debug lines",
    [] { std::erase_if(lines, [](const Line& line) { return line.lastTime < Time::Unscaled(); }); }};
const ShutdownStep Hide{[] { SetVisible(false); }};

}  // namespace

void SetVisible(bool visible)
{
    isVisible = visible;
    if (!visible)
        lines.clear();
}

void Add(Vec3 start, Vec3 end, Color color, float seconds, bool depthTest)
{
    if (isVisible)
        lines.push_back({start, end, color, Time::Unscaled() + seconds, depthTest});
}

}  // namespace engine::DebugLines
