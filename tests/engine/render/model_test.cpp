/*
 * Builds meshes from short YAML models and checks them by measurement: enclosed volume, received
 * light, error text and finally pixels. Most tests go through Model, which parses the text and
 * hands it to Mesh::FromJson. Models that use other models first register those in ContentIndex,
 * since they are looked up by name. The last test instantiates a whole object tree and draws it,
 * because shapes bound to bones show their place only on screen.
 */
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/drawing_test.h"
#include "tests/support/thrown_message.h"

namespace engine {
namespace {

using testing::HasSubstr;

// The file name given to the parser is the one that error messages quote, so the expected text in
// MistakesNameTheirLine depends on it.
Ptr<Mesh> Model(std::string_view yaml)
{
    return Mesh::FromJson(base::Json::ParseYaml(yaml, "a.model.yaml"));
}

/// Of the solid part; negative when its faces look inward.
float VolumeOf(const Mesh& mesh)
{
    const std::span<const std::uint32_t> indices = mesh.IndicesOf(0);
    const auto corner = [&](size_t index) { return mesh.Vertices()[indices[index]].Position; };
    float volume = 0;
    for (size_t first = 0; first < indices.size(); first += 3)
        volume += glm::dot(corner(first), glm::cross(corner(first + 1), corner(first + 2))) / 6;
    return volume;
}

using ModelTest = EngineTest;

TEST_F(ModelTest, EverySolidIsClosedAndFacesOutward)
{
    // Most volumes can be worked out by hand. A taper of 0 makes a cone, Pi * 1 * 3 / 3 = Pi. Four
    // sides at radius 1 give a square of area 2, so the lathe of height 2 holds 4 and the tube of
    // length 4 holds 8. The two plates list the same corners in opposite directions, and both must
    // face outward. The last row makes 2 places * 3 copies * 2 mirrored sides = 12 unit boxes.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3], at: [5, 1, 0], turn: [10, 20, 30]}", 6},
        {"{box: 2, bevel: 0.01, at: [0, 3, 0]}", 8},
        {"{ball: 2, sides: 40, smooth: true}", 4 * Pi / 3},
        {"{cylinder: [2, 3], taper: 0, sides: 40, at: [0, 9, 0]}", Pi},
        {"{lathe: [[1, 1], [1, 3]], sides: 4}", 4},
        {"{tube: [[1, 5, 0, 1], [1, 3, 0, 1], [1, 1, 0, 1]], sides: 4}", 8},
        {"{plate: [[0, 0], [0, 3], [2, 3], [2, 0]], thickness: 1}", 2},
        {"{plate: [[0, 0], [2, 0], [2, 3], [0, 3]], thickness: 1}", 2},
        {"{box: 1, at: [[2, 0, 0], [4, 0, 0]], copies: 3, step: [0, 2, 0], mirror: true}", 12},
    };
    for (const auto& [yaml, volume] : cases)
        EXPECT_NEAR(VolumeOf(*Model(yaml)), volume, 0.05f) << yaml;
}

TEST_F(ModelTest, UsedModelsTakeTheirUsersColoursAndLightTheirNeighbours)
{
    ContentIndex::Add(
        "lamp.model.yaml", "{colors: {flame: '#ff0000'}, color: flame, shapes: [{light: 3}, {halo: 1, glow: 1}]}");
    // The user's blue flame must win over the lamp's own red. The turn of 90 carries the lamp from
    // (0, 2, 10) to (10, 2, 0), above the first box and far from the second, so light on vertices
    // with negative x is a failure.
    const Ptr<Mesh> mesh = Model(R"(
colors: {flame: '#0000ff'}
shapes:
  - {box: 1, at: [[10, 0, 0], [-10, 0, 0]]}
  - {use: lamp, at: [0, 2, 10], from: 90}
)");
    float brightest = 0;
    for (const std::uint32_t index : mesh->IndicesOf(0)) {
        const Vertex& vertex = mesh->Vertices()[index];
        EXPECT_EQ(vertex.Extra2.r, 0);
        EXPECT_TRUE(vertex.Position.x > 0 || vertex.Extra2.b == 0);
        brightest = std::max(brightest, vertex.Extra2.b);
    }
    EXPECT_GT(brightest, 0.2f);
    EXPECT_THAT(mesh->Vertices()[mesh->IndicesOf(1).front()].Position, IsNear(Vec3(10, 2, 0)));
}

TEST_F(ModelTest, MistakesNameTheirLine)
{
    ContentIndex::Add("loop.model.yaml", "use: loop");
    // Only the first case checks the place as well: its bad key stands on the second line of the
    // text.
    const std::pair<const char*, const char*> cases[] = {
        {"shapes:\n- {box: 1, colour: red}", "a.model.yaml:2: a shape has no key \"colour\""},
        {"box: [1, 2]", "expected 3 numbers"},
        {"{box: 1, ball: 1}", "one kind"},
        {"plate: [[0, 0]]", "at least 3 points"},
        {"{box: 1, bone: Head}", "not among the joints"},
        {"{ball: 1, sides: 0}", "from 3 to"},
        {"at: [1, 2, 3]", "needs a kind"},
        {"use: nothing", "no model \"nothing\""},
        {"use: loop", "use itself"},
        {"{box: 1, material: {shader: Sprite, _Colour: 1}}", "no property \"_Colour\""},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT(ThrownMessage([yaml] { Model(yaml); }), HasSubstr(message));
}

using JointedModelTest = DrawingTest;

TEST_F(JointedModelTest, ShapesFollowTheirBonesWhichTakeTheModelsBuild)
{
    ContentIndex::Add("puppet.yaml", R"(
position: [0, 0, 6]
model:
  joints: {Spine: [0, 1, 0], RightArm: [2, 1, 0]}
  shapes: [{bone: RightArm, box: 1, at: [2, -1, 0], mirror: true, color: '#ff0000', glow: 1}]
children:
  Spine: {children: {LeftArm: {}, RightArm: {}}}
)");
    const Ref<SceneObject> puppet = Instantiate("puppet");
    // LeftArm has no joint of its own and takes the mirror image of RightArm's, x = -2. Joints are
    // measured from the model and not from the parent bone: otherwise the Spine's height would be
    // added and y would be 2.
    EXPECT_THAT(puppet->FindDescendant("LeftArm")->Position(), IsNear(Vec3(-2, 1, 6)));

    const Ref<Camera> camera = Spawn<Camera>();
    camera->Orthographic = true;
    // Half a turn about the joint at (-2, 1) carries the mirrored box from (-2, -1) to (-2, 3),
    // while the right one stays.
    puppet->FindDescendant("LeftArm")->SetLocalEulerAngles({0, 0, 180});
    const platform::Bitmap shot = Display::Screenshot();
    const auto pixelAt = [&](Vec3 point) {
        const glm::ivec2 onScreen = camera->WorldToScreenPoint(point);
        // Screen points count rows from the bottom and the bitmap from the top, so the row is
        // flipped: y = 0 reads row Height() - 1.
        return shot.At(onScreen.x, shot.Height() - 1 - onScreen.y);
    };
    EXPECT_THAT(pixelAt({2, -1, 6}), IsColor(255, 0, 0));
    EXPECT_THAT(pixelAt({-2, 3, 6}), IsColor(255, 0, 0));
    EXPECT_THAT(pixelAt({-2, -1, 6}), IsColor(0, 0, 0));
}

}  // namespace
}  // namespace engine
