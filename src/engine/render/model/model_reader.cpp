/*
 * Turns a parsed model into a mesh. The joints are read first, because a `bone` key is checked
 * against them; then the tree of shapes is read recursively, each level passing its finished style
 * and its palettes down to its members. A key is offered to one reader after another until one
 * takes it, and a key that none takes is an error. The finished tree waits in a closure for
 * ModelBuilder, so mistakes in the text show while reading, not while drawing.
 */
#include "engine/render/model/model_reader.h"

#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/render/model/model_builder.h"

namespace engine {

using base::Json;
using Kind = Shape::Kind;

namespace {

// Bounds both the nesting of shapes and the chain of `use` links, so a model that uses itself ends
// in an error, not in endless recursion.
constexpr int MaxDepth = 16;
constexpr int MaxSides = 128;
constexpr int MaxCopies = 1000;

/// What the key that chooses a kind takes: a size, or a list of points. Either has `numbers` numbers.
struct KindKey {
    std::string_view key;
    Kind kind;
    int numbers;
    // 0 marks a kind that takes a size; any other value marks a list of at least so many points.
    int leastPoints = 0;
};

constexpr KindKey KindKeys[] = {
    {"ball", Kind::Ball, 3},
    {"box", Kind::Box, 3},
    {"cylinder", Kind::Cylinder, 2},
    {"lathe", Kind::Lathe, 2, 2},
    {"tube", Kind::Tube, 4, 2},
    {"plate", Kind::Plate, 2, 3},
    {"ground", Kind::Ground, 2, 2},
    {"field", Kind::Field, 2},
    {"halo", Kind::Halo, 2},
    {"spot", Kind::Spot, 2},
    {"light", Kind::Light, 1},
    {"shade", Kind::Shade, 1},
    {"paint", Kind::Paint, 1},
    {"mound", Kind::Mound, 1},
};

template<class Owner, class T>
using Keys = std::initializer_list<std::pair<std::string_view, T Owner::*>>;

/// One number stands for all of them.
Vec4 ReadNumbers(const Json& json, int count)
{
    // A lone 2 gives a ball the size (2, 2, 2); an array must have exactly `count` numbers.
    if (!json.IsArray())
        return Vec4(json.AsFloat());
    if (std::ssize(json.Items()) != count)
        json.Fail(fmt::format("expected {} numbers", count));
    Vec4 numbers;
    for (int index = 0; index < count; ++index)
        numbers[index] = json[static_cast<size_t>(index)].AsFloat();
    return numbers;
}

Vec3 ReadVector(const Json& json)
{
    return ReadNumbers(json, 3);
}

int ReadCount(const Json& json, int least, int most)
{
    if (json.AsInt() < least || json.AsInt() > most)
        json.Fail(fmt::format("expected a number from {} to {}", least, most));
    return json.AsInt();
}

template<class Owner, class T, class Read>
bool ReadMember(Keys<Owner, T> keys, std::string_view key, const Json& value, Owner& owner, Read read)
{
    // `read` may be a free function or a member of Json, hence std::invoke. An unknown key leaves
    // the owner untouched.
    const auto found = std::ranges::find(keys, key, [](const auto& entry) { return entry.first; });
    if (found != keys.end())
        owner.*found->second = std::invoke(read, value);
    return found != keys.end();
}

bool ReadKind(std::string_view key, const Json& value, Shape& shape)
{
    const KindKey* found = std::ranges::find(KindKeys, key, &KindKey::key);
    if (found == std::end(KindKeys))
        return false;
    // No key chooses Group, the default, so any other value means that an earlier key has already
    // set the kind.
    if (shape.Type != Kind::Group)
        value.Fail("a shape can only be of one kind");
    shape.Type = found->kind;
    if (found->leastPoints == 0) {
        shape.Size = ReadNumbers(value, found->numbers);
        return true;
    }
    if (std::ssize(value.Items()) < found->leastPoints)
        value.Fail(fmt::format("a {} needs at least {} points", key, found->leastPoints));
    for (const Json& point : value.Items())
        shape.Points.Add(ReadNumbers(point, found->numbers));
    return true;
}

bool ReadOwnKey(std::string_view key, const Json& value, Shape& shape)
{
    static const Keys<Shape, float> numbers{{"bevel", &Shape::Bevel}, {"taper", &Shape::Taper},
        {"thickness", &Shape::Thickness}, {"strength", &Shape::Strength}, {"from", &Shape::FirstSpin},
        {"spin", &Shape::Spin}, {"jumble", &Shape::Jumble}};
    static const Keys<Shape, Vec3> vectors{
        {"turn", &Shape::Turn}, {"scale", &Shape::Scale}, {"step", &Shape::Step}, {"scatter", &Shape::Scatter}};

    // The first item tells the two forms apart: [1, 0, 2] is one place, [[1, 0, 2], [3, 0, 2]] is
    // two.
    if (key == "at")
        shape.Places
            = value[size_t{0}].IsArray() ? List<Json>(value.Items()).Map(ReadVector) : List<Vec3>{ReadVector(value)};
    else if (key == "mirror")
        shape.Mirror = value.AsBool();
    else if (key == "copies")
        shape.Copies = ReadCount(value, 1, MaxCopies);
    else if (key == "seed")
        shape.Seed = value.AsInt();
    else
        return ReadMember(numbers, key, value, shape, &Json::AsFloat)
            || ReadMember(vectors, key, value, shape, ReadVector);
    return true;
}

const Json& UsedModel(const Json& id)
{
    const ContentFile* file = Content::Locate(id.AsText(), typeid(Mesh));
    if (!file)
        id.Fail(fmt::format("there is no model \"{}\"", id.AsText()));
    return file->Yaml();
}

/// A model that is only another one in other colours has that one's joints and material too.
const Json& Setting(const Json& model, std::string_view key)
{
    // The nearest model along the `use` links that has the key wins. A circle of links just ends
    // the loop here; ReadShape reports it.
    const Json* source = &model;
    for (int depth = 0; depth < MaxDepth && !source->Has(key) && source->Has("use"); ++depth)
        source = &UsedModel(source->At("use"));
    return (*source)[key];
}

}  // namespace

Ptr<Mesh> ModelReader::Read(const Json& model)
{
    ModelReader reader;
    reader.ReadJoints(Setting(model, "joints"));
    // The closure owns the whole tree, since the reader is gone by the time the triangles are
    // made. The bones are set below, before the builder needs them.
    const Ptr<Mesh> mesh
        = New<Mesh>([root = reader.ReadShape(model, {}, {}, 0)](Mesh& unbuilt) { ModelBuilder::Build(root, unbuilt); });
    mesh->Bones = reader._bones;

    const Json& material = Setting(model, "material");
    mesh->Materials = {material.IsNull() ? Material::Shared(mesh->Bones.IsEmpty() ? "Scenery" : "Figure")
                                         : Material::FromJson(material),
        Material::Shared("Soft")};
    return mesh;
}

void ModelReader::ReadJoints(const Json& joints)
{
    if (joints.IsNull())
        return;
    // This first bone belongs to no joint but takes up one of the MaxBones, so the message below
    // allows one fewer.
    _bones.Add({});
    for (const auto& [name, place] : joints.Members()) {
        const Vec3 position = ReadVector(place);
        _bones.Add({name, position});
        // LeftArm at (0.3, 1, 0) also makes RightArm at (-0.3, 1, 0), unless the model places that
        // one itself. A name without a side is its own twin, so it is found among the joints and
        // not added twice.
        if (const std::string twin = MirroredBone(name); !joints.Has(twin))
            _bones.Add({twin, position * Vec3(-1, 1, 1)});
    }
    if (_bones.Count() > Mesh::MaxBones)
        joints.Fail(fmt::format("a model can have {} joints", Mesh::MaxBones - 1));
}

Shape ModelReader::ReadShape(const Json& json, const Shape::Style& inherited, Palettes palettes, int depth) const
{
    static const List<std::string_view> readElsewhere{"colors", "shapes", "use", "joints", "material"};

    if (depth > MaxDepth)
        json.Fail("the shapes are nested too deeply; does a model use itself?");
    // `palettes` is this call's own copy, so these colours reach the members but not the siblings.
    if (const Json* colors = json.Find("colors"))
        palettes.Add(colors);

    Shape shape;
    shape.Look = inherited;
    // Members are read only after this loop, so they inherit the complete style wherever its keys
    // stand in the text.
    for (const auto& [key, value] : json.Members()) {
        if (!readElsewhere.Contains(key) && !ReadKind(key, value, shape) && !ReadOwnKey(key, value, shape)
            && !ReadStyle(key, value, palettes, shape.Look))
            value.Fail(fmt::format("a shape has no key \"{}\"", key));
    }
    // A used model becomes an ordinary member: it starts from this shape's style, and its own keys
    // override that. The bones it names must be among the joints read at the start.
    if (const Json* id = json.Find("use"))
        shape.Members.Add(ReadShape(UsedModel(*id), shape.Look, palettes, depth + 1));
    for (const Json& member : json["shapes"].Items())
        shape.Members.Add(ReadShape(member, shape.Look, palettes, depth + 1));
    if (shape.Type == Kind::Group && shape.Members.IsEmpty())
        json.Fail("a shape needs a kind, \"shapes\" or \"use\"");
    return shape;
}

bool ModelReader::ReadStyle(
    std::string_view key, const Json& value, const Palettes& palettes, Shape::Style& style) const
{
    using Style = Shape::Style;
    static const Keys<Style, float> numbers{{"glow", &Style::Glow}, {"shine", &Style::Shine}, {"sway", &Style::Sway},
        {"rough", &Style::Rough}, {"vary", &Style::Vary}};

    if (key == "color") {
        // Only an array of exactly two is a gradient, bottom first; three numbers still go to
        // ReadColor as one colour.
        const bool isGradient = value.IsArray() && value.Size() == 2;
        style.Bottom = ReadColor(isGradient ? value.Items().front() : value, palettes);
        style.Top = ReadColor(isGradient ? value.Items().back() : value, palettes);
    } else if (key == "cover") {
        // An explicit null removes an inherited cover; leaving the key out keeps it.
        style.Cover = value.IsNull() ? std::nullopt : std::optional(ReadColor(value, palettes));
    } else if (key == "smooth") {
        style.Smooth = value.AsBool();
    } else if (key == "sides") {
        style.Sides = ReadCount(value, 3, MaxSides);
    } else if (key == "bone") {
        style.Bone = value.AsString();
        if (!_bones.Any([&](const Mesh::Bone& bone) { return bone.Name == style.Bone; }))
            value.Fail(fmt::format("\"{}\" is not among the joints", style.Bone));
    } else {
        return ReadMember(numbers, key, value, style, &Json::AsFloat);
    }
    return true;
}

Color ModelReader::ReadColor(const Json& json, const Palettes& palettes)
{
    // The first palette with the name wins, and that is the outermost: if a used model has a red
    // `roof` and its user a blue one, the roof is blue. What is found there is not looked up in
    // the palettes again.
    for (const Json* palette : palettes) {
        if (const Json* named = json.IsString() ? palette->Find(json.AsString()) : nullptr)
            return Color::FromJson(*named);
    }
    return Color::FromJson(json);
}

}  // namespace engine
