/*
 * Exercises three helpers of the renderer: the processor that turns hue settings into matrix rows,
 * the controller that switches shader keywords when touches end, and the batcher that merges the
 * meshes of a group. Most checks read materials, keywords or mesh data directly; one draws a
 * particle and compares a pixel. The batcher tests build their sources from one simple triangle,
 * so the expected vertices and indices can be worked out by hand.
 */
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "presentation/render/hue_shift_processor.h"
#include "presentation/render/utilities/mesh_batcher2.h"
#include "presentation/render/utilities/shader_switching_controller.h"
#include "tests/support/drawing_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using RenderUtilitiesTest = EngineTest;

TEST_F(RenderUtilitiesTest, AHueShiftBecomesThreeRowsOfAMatrix)
{
    // The expected blue rows. Without saturation the row is the grey weights times the value: 2 *
    // (0.299, 0.587, 0.114) = (0.598, 1.174, 0.228). A hue of 0 leaves blue as it is but for
    // rounding.
    const std::pair<std::string, Vec3> table[] = {{"_Hue: 0", {-0.001f, -0.001f, 1}},
        {"_Saturation: 0, _Value: 2", {0.598f, 1.174f, 0.228f}}, {"_Hue: 90", {1.549f, -0.463f, -0.089f}}};
    for (int index = 0; const auto& [values, blueRow] : table) {
        const std::string id = fmt::format("shifted{}", index++);
        ContentIndex::Add(
            id + ".yaml", "{model: {ball: 1, material: {shader: Figure, " + values + "}}, HueShiftProcessor: {}}");
        const Ref<Renderer> renderer = Instantiate<Renderer>(id);
        RunFrames();
        EXPECT_THAT(Vec3(renderer->SharedMaterial()->GetVector("_HueShiftBlue")), IsNear(blueRow)) << values;
    }
}

using HueShiftDrawingTest = DrawingTest;

TEST_F(HueShiftDrawingTest, AParticleIsDrawnInItsShiftedColourOnceTheProcessorHasRun)
{
    // A red spark on a material turned by a third, drawn with and without the processor that reads the turn.
    const auto drawn = [](std::string_view processor) {
        const std::string id = processor.empty() ? "plain_spark" : "shifted_spark";
        // Doubled braces come out of the formatting as single ones; the lone pair takes the
        // processor's line, or nothing.
        ContentIndex::Add(id + ".yaml",
            fmt::format(R"(
children:
  Eye: {{Camera: {{BackgroundColor: black}}, position: {{z: -10}}}}
  Spark:
    ParticleSystem: {{burst: 1, size: 20, color: "#ff0000", alpha: 1, sprite: particles/art/dot}}
    ParticleRenderer: {{Materials: [{{shader: Particle, _Hue: 120}}]}}
    {}
)",
                processor));
        const Ref<SceneObject> shown = Instantiate(id);
        RunFrames();
        const platform::Pixel pixel = Display::Screenshot().At(32, 32);
        // The first scene has to be gone before the next is drawn, or two cameras and two sparks
        // would share the screen.
        Destroy(shown);
        RunFrames();
        return pixel;
    };
    // The material carries the hue here too, but without the processor it has no effect.
    EXPECT_THAT(drawn(""), IsColor(255, 0, 0));
    EXPECT_THAT(drawn("HueShiftProcessor: {}"), IsColor(24, 42, 255, 6));
}

TEST_F(RenderUtilitiesTest, TheSwitcherWaitsForTheLastFingerToLift)
{
    using Kind = platform::InputEvent::Kind;
    Spawn<ShaderSwitchingController>();
    for (const auto& [kind, finger] :
        {std::pair(Kind::PointerDown, 0), {Kind::PointerDown, 1}, {Kind::PointerUp, 0}, {Kind::PointerUp, 1}}) {
        // The keyword is checked before each event is posted, so the last round still sees it on
        // with one finger down. Only the lift posted in that round may switch it.
        RunFrames();
        EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("LIGHTWRAP_ON"));
        Input::Post({.Type = kind, .Finger = finger});
    }
    RunFrames(2);
    EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("LIGHTWRAP_ON"));
    EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("EMISSIVE_ON"));
}

class MeshBatcherTest : public EngineTest {
protected:
    /// A triangle that faces -z, once in each submesh.
    static Ref<MeshRenderer> AddSource(const std::string& name, const Ref<SceneObject>& parent,
        const List<Ptr<Material>>& materials, int submeshes = 1, size_t vertexCount = 3)
    {
        // Only the first three vertices form the triangle; the others just raise the count for the
        // test of the size limit.
        std::vector<Vertex> vertices(vertexCount, {.Normal = {0, 0, -1}});
        vertices[1].Position.y = vertices[1].Uv.y = 1;
        vertices[2].Position.x = vertices[2].Uv.x = 1;
        const Ref<MeshRenderer> renderer = Spawn<MeshRenderer>(name, parent);
        renderer->Mesh = New<Mesh>();
        renderer->Mesh->SetVertices(vertices);
        renderer->Mesh->LightmapUvs.assign(vertexCount, Vec2(1));
        for (int count = 0; count < submeshes; ++count)
            renderer->Mesh->AddSubmesh(MeshBatcher2::Indices{0, 1, 2});
        renderer->SetSharedMaterials(materials);
        return renderer;
    }

    // Returns the names of the group's children straight after the merge, with no frame in
    // between, so merged sources have to be gone at once.
    List<std::string> Merge() const
    {
        MeshBatcher2::FindAndMerge(root);
        return group->Children().Map([](const Ref<SceneObject>& child) { return child->Name(); });
    }

    Ref<SceneObject> root = SceneObject::Create();
    Ref<SceneObject> group = SceneObject::Create("MergeGroup_Walls", root);
    Ptr<Material> stone = Material::Shared("Scenery");
    Ptr<Material> sky = Material::Shared("Sky");
};

TEST_F(MeshBatcherTest, MergesByMaterialInTheGroupsSpaceAndKeepsMirroredFacesOutward)
{
    group->SetPosition({5, 0, 0});
    AddSource("Both", group, {stone, sky}, 2);
    // It has a submesh more than it has materials.
    AddSource("Mirrored", group, {sky}, 2)->Object()->SetLocalPose({0, 0, 2}, {}, {-1, 1, 1});

    // The name holds the lightmap index, -1 for none, and the vertex count, 3 + 3.
    ASSERT_THAT(Merge(), ElementsAre("MeshLightmapIndex_-1_6"));
    const Mesh& mesh = *group->GetComponentInChildren<MeshRenderer>()->Mesh;
    // The mirrored triangle is 3, 5, 4 and not 3, 4, 5, because a negative scale turns the winding
    // round.
    EXPECT_THAT(mesh.Triangles().Indices(), ElementsAre(0, 1, 2, 0, 1, 2, 3, 5, 4));
    // Two triangles use the sky, one from each source. The mirrored source's second submesh has no
    // material and is left out, or there would be 9 indices.
    EXPECT_EQ(mesh.IndicesOf(1).size(), 6);
    // The corner (1, 0, 0) is mirrored to -1 and moved to z = 2. The group's own offset of 5 must
    // not appear, as the merged mesh lies in the group's space.
    EXPECT_THAT(mesh.Vertices()[5].Position, IsNear(Vec3(-1, 0, 2)));
    // u grows along +x, which gives the tangent. The cross product of normal (0, 0, -1) and
    // tangent is (0, -1, 0), while v grows along +y, hence the sign of -1.
    EXPECT_EQ(mesh.Tangents[0], Vec4(1, 0, 0, -1));
    EXPECT_TRUE(mesh.LightmapUvs.empty());
}

TEST_F(MeshBatcherTest, SplitsALargeGroupAndMapsItIntoTheAtlas)
{
    for (const char* name : {"A", "B"}) {
        // Together the two sources have 66000 vertices, more than a 16-bit index can address, so
        // each ends up in a mesh of its own.
        const Ref<MeshRenderer> source = AddSource(name, group, {stone}, 1, 33000);
        source->LightmapIndex = 3;
        source->LightmapScaleOffset = {0.5f, 0.25f, 0.25f, 0};
    }
    ASSERT_THAT(Merge(), ElementsAre("MeshLightmapIndex_3_33000", "MeshLightmapIndex_3_33000"));
    RunFrames();
    const Ref<MeshRenderer> merged = group->GetComponentInChildren<MeshRenderer>();
    // Scale and offset are worked into the coordinates: 1 * 0.5 + 0.25 = 0.75 and 1 * 0.25 + 0 =
    // 0.25. The renderer then has to carry the neutral scale and offset, or they would apply
    // twice.
    EXPECT_EQ(merged->Mesh->LightmapUvs.front(), Vec2(0.75f, 0.25f));
    EXPECT_EQ(merged->LightmapIndex, 3);
    EXPECT_EQ(merged->LightmapScaleOffset, Vec4(1, 1, 0, 0));
}

TEST_F(MeshBatcherTest, NeverDestroysWhatItDidNotMerge)
{
    group = AddSource("MergeGroup_Own", root, {stone})->Object();
    const Ref<MeshRenderer> parent = AddSource("Parent", group, {stone});
    const Ref<MeshRenderer> hidden = AddSource("Hidden", parent->Object(), {stone});
    hidden->SetEnabled(false);
    AddSource("OutOfRange", group, {stone})->LightmapIndex = 256;
    Spawn<MeshRenderer>("NoMesh", group);
    AddSource("Later", group, {stone});

    // The 6 vertices come from the group's own renderer and from Parent. Later stays unmerged
    // behind the two unusable sources, and so it must survive.
    EXPECT_THAT(Merge(), ElementsAre("Parent", "OutOfRange", "NoMesh", "Later", "MeshLightmapIndex_-1_6"));
    // Parent loses its renderer but its object stays, because the hidden child below it was not
    // merged and would be destroyed with it.
    EXPECT_FALSE(parent);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(group->GetComponent<MeshRenderer>());
}

}  // namespace
