/*
 * Builds the surfaces of shapes as points and faces. Except for Field, which lays out its own
 * grid, the makers reduce a shape to rings of points along an axis, and Loft stretches faces
 * between neighbouring rings and closes the ends. The rings must all run the same way round, from
 * +z toward +x in an upright shape, because that order decides which side of a face is the
 * outside.
 */
#include "engine/render/model/polyhedron.h"

namespace engine {

namespace {

/// Points round an axis, or the single point of a tip.
using Ring = std::vector<Vec3>;

/// Staggered rings are each turned half a step past the one before, and are joined by triangles.
enum class Stitch { Straight, Staggered };

// The default half step turns a flat side toward +z: 4 sides have their corners at 45, 135, 225
// and 315 degrees. A radius of 0 or less gives the single point of a tip.
Ring Circle(float radius, float height, int sides, float firstStep = 0.5f)
{
    if (radius <= 0)
        return {{0, height, 0}};
    Ring ring;
    for (int index = 0; index < sides; ++index) {
        const float angle = 2 * Pi * (static_cast<float>(index) + firstStep) / static_cast<float>(sides);
        ring.emplace_back(radius * std::sin(angle), height, radius * std::cos(angle));
    }
    return ring;
}

void Join(Polyhedron& body, const Polyhedron::Face& lower, const Polyhedron::Face& upper, Stitch stitch)
{
    // The modulo repeats a tip's single point all the way round; then a == b or c == d, and only
    // the triangle with an area is added. Two rings that are not tips must have equally many
    // points.
    for (size_t index = 0; index < std::max(lower.size(), upper.size()); ++index) {
        const int a = lower[index % lower.size()];
        const int b = lower[(index + 1) % lower.size()];
        const int c = upper[(index + 1) % upper.size()];
        const int d = upper[index % upper.size()];
        if (a != b && c != d && stitch == Stitch::Straight) {
            body.Faces.push_back({a, b, c, d});
            continue;
        }
        if (a != b)
            body.Faces.push_back({a, b, d});
        if (c != d)
            body.Faces.push_back({b, c, d});
    }
}

/// Stretches a skin over rings, and closes both ends.
Polyhedron Loft(const std::vector<Ring>& rings, Stitch stitch = Stitch::Straight)
{
    Polyhedron body;
    Polyhedron::Face previous;
    for (const Ring& ring : rings) {
        Polyhedron::Face current(ring.size());
        std::iota(current.begin(), current.end(), static_cast<int>(body.Points.size()));
        body.Points.insert(body.Points.end(), ring.begin(), ring.end());
        // The first cap is seen from the other end, so its points go in reverse. A tip needs no
        // cap.
        if (!previous.empty())
            Join(body, previous, current, stitch);
        else if (current.size() > 2)
            body.Faces.emplace_back(current.rbegin(), current.rend());
        previous = std::move(current);
    }
    if (previous.size() > 2)
        body.Faces.push_back(previous);
    return body;
}

Ring Rectangle(Vec2 half, float height, float cut)
{
    // Goes round the same way as Circle. A cut makes two points of each corner, so rings with and
    // without one cannot be joined.
    const auto [x, z] = std::pair(half.x, half.y);
    if (cut <= 0)
        return {{x, height, z}, {x, height, -z}, {-x, height, -z}, {-x, height, z}};
    return {{x - cut, height, z}, {x, height, z - cut}, {x, height, cut - z}, {x - cut, height, -z},
        {cut - x, height, -z}, {-x, height, cut - z}, {-x, height, z - cut}, {cut - x, height, z}};
}

float HeightAt(std::span<const Vec2> slope, float radius)
{
    // The slope must be sorted by radius and reach as far as `radius`. With (0, 2) and (4, 0), a
    // radius of 3 is 0.75 of the way out and gives 0.5.
    const auto outer = std::ranges::find_if(slope, [radius](Vec2 point) { return point.x >= radius; });
    if (outer == slope.begin())
        return outer->y;
    const Vec2 inner = *std::prev(outer);
    return Lerp(inner.y, outer->y, base::InverseLerp(inner.x, outer->x, radius));
}

}  // namespace

Polyhedron Polyhedron::Ball(Vec3 size, int sides)
{
    const int bands = std::max((sides + 1) / 2, 2) + 1;
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
        // The sine of a rounded Pi need not be exactly 0, and anything above 0 would make a tiny
        // ring instead of a tip.
        const float radius = band % bands == 0 ? 0 : std::sin(angle);
        rings.push_back(Circle(radius, -std::cos(angle), sides, static_cast<float>(band) / 2));
    }
    Polyhedron ball = Loft(rings, Stitch::Staggered);
    ball.Transform(glm::scale(Mat4(1), size / 2.0f));
    return ball;
}

Polyhedron Polyhedron::Box(Vec3 size, float bevel, float taper)
{
    const float top = size.y / 2;
    const Vec2 wide = Vec2(size.x, size.z) / 2.0f;
    const Vec2 narrow = wide * taper;
    if (bevel <= 0)
        return Loft({Rectangle(wide, -top, 0), Rectangle(narrow, top, 0)});
    return Loft({Rectangle(wide - bevel, -top, bevel / 2), Rectangle(wide, bevel - top, bevel),
        Rectangle(narrow, top - bevel, bevel), Rectangle(narrow - bevel, top, bevel / 2)});
}

Polyhedron Polyhedron::Cylinder(Vec2 size, float taper, int sides)
{
    const Vec2 half = size / 2.0f;
    // A taper of 0 makes the upper ring a tip, and the cylinder a cone.
    return Lathe(std::array{Vec2(half.x, -half.y), Vec2(half.x * taper, half.y)}, sides);
}

Polyhedron Polyhedron::Lathe(std::span<const Vec2> outline, int sides)
{
    std::vector<Ring> rings;
    for (const Vec2& point : outline)
        rings.push_back(Circle(point.x, point.y, sides));
    return Loft(rings);
}

Polyhedron Polyhedron::Tube(std::span<const Vec4> path, int sides)
{
    std::vector<Ring> rings;
    Quat frame;
    for (size_t index = 0; index < path.size(); ++index) {
        // An end point stands in for its own missing neighbour; the other rings face along the
        // line between their two neighbours.
        const Vec3 before(path[index == 0 ? 0 : index - 1]);
        const Vec3 after(path[std::min(index + 1, path.size() - 1)]);
        // Each ring is the last one turned as little as possible, so that the tube does not twist.
        frame = FromToRotation(frame * Axis::Up, after - before) * frame;
        for (Vec3& point : rings.emplace_back(Circle(path[index].w, 0, sides)))
            point = Vec3(path[index]) + frame * point;
    }
    return Loft(rings);
}

Polyhedron Polyhedron::Plate(std::span<const Vec2> outline, float thickness)
{
    Ring rim;
    Vec2 middle;
    float area = 0;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vec2 point = outline[index];
        const Vec2 next = outline[(index + 1) % outline.size()];
        rim.emplace_back(point, 0);
        middle += point / static_cast<float>(outline.size());
        // Adds up to twice the signed area, of which only the sign counts: a clockwise outline
        // gives a negative one, and its rim must be reversed or the faces would look inward.
        area += point.x * next.y - next.x * point.y;
    }
    if (area < 0)
        std::ranges::reverse(rim);
    return Loft({{Vec3(middle, -thickness / 2)}, rim, {Vec3(middle, thickness / 2)}});
}

Polyhedron Polyhedron::Ground(std::span<const Vec2> slope, int sides)
{
    // Makes the gap between two rings as wide as the arc between neighbouring points of the inner
    // one. With 8 sides, each ring has about 0.56 of the radius of the one outside it.
    const float shrink = 1 / (1 + 2 * Pi / static_cast<float>(sides));
    // Without the floor, a slope that starts at 0 would go on adding ever smaller rings.
    const float innermost = std::max(slope.front().x, 0.1f);
    std::vector<Ring> rings;
    for (float radius = slope.back().x; radius >= innermost; radius *= shrink)
        rings.push_back(Circle(radius, HeightAt(slope, radius), sides, static_cast<float>(rings.size()) / 2));
    rings.push_back(Circle(0, slope.front().y, sides));
    Polyhedron ground = Loft(rings, Stitch::Staggered);
    // The skin is all triangles; the large face is the cap that Loft puts under the rim.
    std::erase_if(ground.Faces, [](const Face& face) { return face.size() > 3; });
    return ground;
}

Polyhedron Polyhedron::Field(Vec2 size, int columns)
{
    const float step = size.x / static_cast<float>(columns);
    // Rounding up can take the last row past the edge: a 10 by 5 field of 5 columns has steps of
    // 2, so 3 rows that cover 6.
    const int rows = base::ToInt(std::ceil(size.y / step));
    Polyhedron field;
    for (int row = 0; row <= rows; ++row) {
        const bool isShifted = row % 2 == 1;
        for (int column = 0; column <= columns; ++column) {
            const Vec2 place = (Vec2(column, row) + Vec2(isShifted ? 0.5f : 0, 0)) * step - size / 2.0f;
            field.Points.push_back({place.x, 0, place.y});
            if (row == 0 || column == 0)
                continue;
            // `near` is the same column one row back: with 5 columns, row 1 and column 1 give 7
            // and 1. The diagonal changes direction with the shift, so that it stays the short
            // one.
            const int far = row * (columns + 1) + column;
            const int near = far - columns - 1;
            field.Faces.push_back({near - 1, far - 1, isShifted ? near : far});
            field.Faces.push_back({isShifted ? far - 1 : near - 1, far, near});
        }
    }
    return field;
}

Vec3 Polyhedron::NormalOf(const Face& face) const
{
    // Sums a fan of triangles from the first corner, so a face that is not quite flat gets an
    // average direction. The length is twice the area, and 0 for a face without any.
    Vec3 normal;
    const Vec3 first = Points[face[0]];
    for (size_t corner = 2; corner < face.size(); ++corner)
        normal += glm::cross(Points[face[corner - 1]] - first, Points[face[corner]] - first);
    return normal;
}

void Polyhedron::Transform(const Mat4& matrix)
{
    for (Vec3& point : Points)
        point = MultiplyPoint(matrix, point);
    // A mirroring matrix turns the faces inside out; reversing their corners turns them back.
    if (glm::determinant(glm::mat3(matrix)) < 0)
        std::ranges::for_each(Faces, std::ranges::reverse);
}

}  // namespace engine
