/*
 * Turns a tree of shapes into the vertices and two submeshes of a mesh. Expand walks the whole
 * tree first and sorts every copy into pieces, mounds and influences; only then are the pieces
 * built, as a light or mound may come later in the tree than what it works on. A solid piece is
 * roughened, posed, coloured, split into faces and baked, while a soft one is a single quad. Seeds
 * are handed down the tree, so the number and order of dice rolls are part of how a model looks.
 */
#include "engine/render/model/model_builder.h"

namespace engine {

using Kind = Shape::Kind;

namespace {

/// Dice that fall the same way on every run and machine, so that a model always looks the same.
class Dice {
public:
    explicit Dice(std::uint32_t seed)
        : _state(seed)
    {
    }

    std::uint32_t Next()
    {
        // The state steps by an odd number and wraps around, so it takes every 32-bit value before
        // it repeats. The lines below scramble only the result.
        std::uint32_t bits = _state += 0x9e3779b9;
        bits = (bits ^ bits >> 16) * 0x21f0aaad;
        bits = (bits ^ bits >> 15) * 0x735a2d97;
        return bits ^ bits >> 15;
    }

    /// From -1 to 1.
    float Signed() { return static_cast<float>(static_cast<std::int32_t>(Next())) / 0x1p31f; }
    // The braces fix the order of the three rolls. As arguments in parentheses they could be
    // rolled in any order, and differ between compilers.
    Vec3 Offset() { return {Signed(), Signed(), Signed()}; }

private:
    std::uint32_t _state;
};

Polyhedron BodyOf(const Shape& shape)
{
    const List<Vec2> outline = shape.Points.Map([](Vec4 point) { return Vec2(point); });
    const int sides = shape.Look.Sides;
    // Lights, mounds, groups, halos and spots are sorted out before this, which leaves the default
    // to the ground.
    switch (shape.Type) {
    case Kind::Ball:
        return Polyhedron::Ball(shape.Size, sides);
    case Kind::Box:
        return Polyhedron::Box(shape.Size, shape.Bevel, shape.Taper);
    case Kind::Cylinder:
        return Polyhedron::Cylinder(shape.Size, shape.Taper, sides);
    case Kind::Lathe:
        return Polyhedron::Lathe(outline, sides);
    case Kind::Tube:
        return Polyhedron::Tube(shape.Points, sides);
    case Kind::Plate:
        return Polyhedron::Plate(outline, shape.Thickness);
    case Kind::Field:
        return Polyhedron::Field(shape.Size, sides);
    default:
        return Polyhedron::Ground(outline, sides);
    }
}

void Roughen(Polyhedron& body, const Shape& shape, Dice& dice)
{
    if (shape.Look.Rough == 0)
        return;
    // The ground's triangles grow with their distance from the middle, and it must stay level enough to stand on.
    constexpr Vec3 GroundRoughness{0.1f, 0.02f, 0.1f};
    // For a field this is (1, 0.2, 1), so points move up and down a fifth as far as sideways.
    const Vec3 evenReach = shape.Type == Kind::Field ? GroundRoughness / GroundRoughness.x : Vec3(1);
    for (Vec3& point : body.Points) {
        const Vec3 reach = shape.Type == Kind::Ground ? GroundRoughness * Length(point) : evenReach;
        point += dice.Offset() * reach * shape.Look.Rough;
    }
}

Bounds BoundsOf(const Polyhedron& body)
{
    Vec3 least = body.Points.front();
    Vec3 greatest = least;
    for (const Vec3& point : body.Points) {
        least = glm::min(least, point);
        greatest = glm::max(greatest, point);
    }
    return Bounds::FromCorners(least, greatest);
}

// The spin turns the place as well as the copy: with a place 1 away from the axis, no step and a
// Spin of 90, four copies stand in a ring. A copy takes four rolls, or five with Jumble, so
// turning Jumble on also changes the scatter of the copies after it.
Mat4 PoseOfCopy(const Shape& shape, Vec3 place, int copy, Dice& dice)
{
    const auto number = static_cast<float>(copy);
    const Quat spin = AngleAxis(shape.FirstSpin + shape.Spin * number, Axis::Up);
    const Vec3 position = spin * (place + shape.Step * number + shape.Scatter * dice.Offset());
    const Quat jumbled = AngleAxis(shape.Jumble == 0 ? 0 : 180 * dice.Signed(), Axis::Up);
    return PoseMatrix(position, spin * jumbled * Euler(shape.Turn), shape.Scale * (1 + shape.Jumble * dice.Signed()));
}

/// Gives a vertex its normal, and the colour that goes with it.
void Orient(Vertex& vertex, Vec3 normal, const Shape::Style& look, float brightness)
{
    constexpr float SteepestCover = 0.6f;
    vertex.Normal = normal;
    // A height over 0.6 in a unit normal means a lean of less than about 53 degrees from straight
    // up. Cover replaces the colour before the brightness is applied, so it varies too.
    if (look.Cover && normal.y > SteepestCover)
        vertex.Color = look.Cover->ToVec4();
    vertex.Color *= Vec4(Vec3(brightness), 1);
}

// Cuts a face into triangles that share its first corner: 0, 1, 2, 3 gives 0, 1, 2 and 0, 2, 3.
// This fits convex faces. `first` is the vertex that the face's numbers count from.
void AddFan(std::vector<std::uint32_t>& indices, size_t first, const Polyhedron::Face& face)
{
    for (size_t corner = 2; corner < face.size(); ++corner) {
        for (const int point : {face[0], face[corner - 1], face[corner]})
            indices.push_back(static_cast<std::uint32_t>(first + point));
    }
}

}  // namespace

ModelBuilder::ModelBuilder(const List<Mesh::Bone>& bones)
    : _bones(bones)
{
}

void ModelBuilder::Build(const Shape& root, Mesh& mesh)
{
    // Vertices find their bones by name in this list, so it must be filled before the build.
    ModelBuilder builder(mesh.Bones);
    builder.Expand({root, Mat4(1), false, 0});
    for (const Piece& piece : builder._pieces) {
        if (piece.shape.Type == Kind::Halo || piece.shape.Type == Kind::Spot)
            builder.AddSoft(piece);
        else
            builder.AddSolid(piece);
    }
    mesh.SetVertices(std::move(builder._vertices));
    // Both are added even when empty, so that the solid triangles are submeshes index 0 and the
    // soft ones index 1 in every model built here.
    mesh.AddSubmesh(builder._solid);
    mesh.AddSubmesh(builder._soft);
}

void ModelBuilder::Expand(const Piece& outer)
{
    const Shape& shape = outer.shape;
    const auto add = [&](const Piece& piece) {
        // These shapes make no triangles. Their range is Size.x times the scale of the pose along
        // x: a size of 2 in a group scaled by 1.5 reaches 3.
        if (shape.Type == Kind::Light || shape.Type == Kind::Shade || shape.Type == Kind::Paint)
            _influences.push_back({shape, piece.pose[3], shape.Size.x * Length(Vec3(piece.pose[0]))});
        else if (shape.Type == Kind::Mound)
            _mounds.push_back({shape, piece.pose[3], shape.Size.x * Length(Vec3(piece.pose[0]))});
        else if (shape.Type != Kind::Group)
            _pieces.push_back(piece);
        // Members hang on any kind of shape and are expanded once for each copy, with seeds drawn
        // from that copy's own.
        Dice seeds(piece.seed);
        for (const Shape& member : shape.Members)
            Expand({member, piece.pose, piece.mirrored, seeds.Next()});
    };

    Dice dice(outer.seed + shape.Seed);
    for (const Vec3& place : shape.Places) {
        for (int copy = 0; copy < shape.Copies; ++copy) {
            const Mat4 pose = PoseOfCopy(shape, place, copy, dice);
            add({shape, outer.pose * pose, outer.mirrored, dice.Next()});
            // The flip lies outside the copy's pose, so a copy at x 2 gets a twin at x -2 in the
            // outer shape's space. A flip within a flip cancels out, hence the toggled flag.
            if (shape.Mirror)
                add({shape, glm::scale(outer.pose, {-1, 1, 1}) * pose, !outer.mirrored, dice.Next()});
        }
    }
}

void ModelBuilder::AddSolid(const Piece& piece)
{
    const Shape::Style& look = piece.shape.Look;
    Dice dice(piece.seed);
    Polyhedron body = BodyOf(piece.shape);
    // Roughened before the pose, so that the bumps scale with the shape. Mounds are raised after
    // it, because their centres are in the model's space.
    Roughen(body, piece.shape, dice);
    body.Transform(piece.pose);
    if (piece.shape.Type == Kind::Field)
        RaiseMounds(body);

    const Bounds bounds = BoundsOf(body);
    const auto [bottom, top] = std::pair(bounds.Min().y, bounds.Max().y);
    const Vec4 extra = ExtraOf(piece);
    std::vector<Vertex> corners;
    for (const Vec3& point : body.Points) {
        // Runs from 0 at the lowest point to 1 at the highest, as posed. It blends the two colours
        // and fades Sway to nothing at the foot.
        const float height = base::InverseLerp(bottom, top, point.y);
        corners.push_back({.Position = point,
            .Color = Lerp(look.Bottom, look.Top, height).ToVec4(),
            .Extra = {extra.x, extra.y, extra.z * height, extra.w}});
    }

    const size_t first = _vertices.size();
    if (look.Smooth)
        AddSmoothFaces(body, std::move(corners), piece);
    else
        AddFlatFaces(body, corners, piece);
    Bake(std::span(_vertices).subspan(first), bounds, piece.shape);
}

void ModelBuilder::RaiseMounds(Polyhedron& field) const
{
    for (const auto& [mound, center, range] : _mounds) {
        for (Vec3& point : field.Points) {
            const Vec2 offset(point.x - center.x, point.z - center.z);
            // A cheap test on a square. Inside, the rise eases from Strength at the middle to
            // nothing at the range, and overlapping mounds add up.
            if (std::abs(offset.x) < range && std::abs(offset.y) < range)
                point.y += base::SmoothStep(mound.Strength, 0, Length(offset) / range);
        }
    }
}

void ModelBuilder::AddSmoothFaces(const Polyhedron& body, std::vector<Vertex> corners, const Piece& piece)
{
    // Faces share their corners here, so each corner sums the normals of its faces. The corners
    // join `_vertices` only after this loop, which keeps its size the right base for every face.
    for (const Polyhedron::Face& face : body.Faces) {
        const Vec3 normal = body.NormalOf(face);
        for (const int point : face)
            corners[point].Normal += normal;
        AddFan(_solid, _vertices.size(), face);
    }
    const Shape::Style& look = piece.shape.Look;
    // The inverted seed gives the brightness a sequence of its own, apart from the one that
    // roughened the body.
    Dice dice(~piece.seed);
    for (Vertex& corner : corners)
        Orient(_vertices.emplace_back(corner), Normalized(corner.Normal), look, 1 + look.Vary * dice.Signed());
}

void ModelBuilder::AddFlatFaces(const Polyhedron& body, const std::vector<Vertex>& corners, const Piece& piece)
{
    const Shape::Style& look = piece.shape.Look;
    Dice dice(~piece.seed);
    // Each face gets copies of its corners, which keeps the edges hard: a box of 8 points and 6
    // four-cornered faces makes 24 vertices. Brightness is rolled once a face, and a Vary of 0.1
    // keeps it from 0.9 to 1.1.
    for (const Polyhedron::Face& face : body.Faces) {
        Polyhedron::Face ownCorners(face.size());
        std::iota(ownCorners.begin(), ownCorners.end(), 0);
        AddFan(_solid, _vertices.size(), ownCorners);

        const Vec3 normal = Normalized(body.NormalOf(face));
        const float brightness = 1 + look.Vary * dice.Signed();
        for (const int point : face)
            Orient(_vertices.emplace_back(corners[point]), normal, look, brightness);
    }
}

void ModelBuilder::AddSoft(const Piece& piece)
{
    const Shape& shape = piece.shape;
    const bool facesCamera = shape.Type == Kind::Halo;
    AddFan(_soft, _vertices.size(), {0, 1, 2, 3});
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 corner = (uv - 0.5f) * Vec2(shape.Size);
        Vertex& vertex = _vertices.emplace_back();
        // A halo has all four vertices at its centre and carries its corner offsets, scaled with
        // the pose, in `Extra2`. A spot is a real quad, flat in its own x and z. Soft pieces are
        // not baked, so no light is added to those offsets.
        vertex.Position = MultiplyPoint(piece.pose, facesCamera ? Vec3() : Vec3(corner.x, 0, corner.y));
        vertex.Uv = uv;
        vertex.Color = Lerp(shape.Look.Bottom, shape.Look.Top, uv.y).ToVec4() * Vec4(1, 1, 1, shape.Strength);
        vertex.Extra = ExtraOf(piece);
        if (facesCamera)
            vertex.Extra2 = Vec4(corner * Length(Vec3(piece.pose[0])), 0, 0);
    }
}

void ModelBuilder::Bake(std::span<Vertex> vertices, const Bounds& bounds, const Shape& shape) const
{
    // Even a face that looks away gets some of a light, as it would from what is lit around it.
    constexpr float Bounce = 0.3f;

    for (const auto& [source, center, range] : _influences) {
        // Skips a source that cannot reach the piece's box, and paint on anything but ground and
        // fields.
        if (Distance(bounds.ClosestPoint(center), center) >= range
            || (source.Type == Kind::Paint && shape.Type != Kind::Ground && shape.Type != Kind::Field))
            continue;
        const Vec4 color = source.Look.Top.ToVec4();
        for (Vertex& vertex : vertices) {
            if (std::abs(vertex.Position.x - center.x) >= range || std::abs(vertex.Position.z - center.z) >= range)
                continue;
            const Vec3 toSource = center - vertex.Position;
            const float weight = base::SmoothStep(source.Strength, 0, Length(toSource) / range);
            // A light adds up in `Extra2`, in full on a vertex that faces it and by 0.3 on one
            // side-on to it. Paint blends into the colour, so of two that overlap the later one
            // covers the earlier. Shade darkens only shapes that do not glow, and its clamp keeps
            // a Strength over 1 from making a colour negative.
            if (source.Type == Kind::Light)
                vertex.Extra2 += color * weight * Lerp(Bounce, 1.0f, glm::dot(vertex.Normal, Normalized(toSource)));
            else if (source.Type == Kind::Paint)
                vertex.Color = Lerp(vertex.Color, color, weight);
            else if (shape.Look.Glow == 0)
                vertex.Color *= Vec4(Vec3(1 - Clamp01(weight)), 1);
        }
    }
}

Vec4 ModelBuilder::ExtraOf(const Piece& piece) const
{
    const Shape::Style& look = piece.shape.Look;
    const std::string name = piece.mirrored ? MirroredBone(look.Bone) : look.Bone;
    const int bone = _bones.FindIndex([&](const Mesh::Bone& candidate) { return candidate.Name == name; });
    // A name that no bone has falls back to bone 0, as does every vertex of a mesh without bones.
    return {std::max(bone, 0), look.Glow, look.Sway, look.Shine};
}

}  // namespace engine
