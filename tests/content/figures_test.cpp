/*
 * Checks the look and the animator of the figures in content, and what a full stage costs to draw.
 * The first test goes through every character file and reads its template. The next two drive a
 * single live figure, which the fixture strips to its animator and mesh renderers, by setting
 * triggers and flags and waiting for named states. The last one loads a whole scene and counts its
 * draws.
 */
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/scene_loading.h"
#include "engine/input/capsule_collider.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/drawing_test.h"

namespace {

using engine::Animator;

class FigureTest : public EngineTest {
protected:
    /// Without the game's components, which would want a battle around them.
    FigureTest()
    {
        const Ref<SceneObject> figure = engine::Clone(engine::Content::Template("characters_bundle/chr_tinman"));
        // The components go before EnterScene, so that the unwanted ones are no longer there when
        // the figure enters the scene.
        for (const Ref<Component>& component : figure->GetComponents<Component>()) {
            if (!component.Is<Animator>() && !component.Is<engine::MeshRenderer>())
                DestroyImmediate(component);
        }
        figure->EnterScene();
        _animator = figure->GetComponent<Animator>();
    }

    // A state counts only once the blend into it is over, so that the next trigger starts from a
    // settled state.
    bool Reaches(std::string_view state)
    {
        SCOPED_TRACE(state);
        return RunUntil([&] { return _animator->IsInState(state) && !_animator->IsInTransition(); }, 4);
    }

    Ref<Animator> _animator;
};

TEST_F(FigureTest, EveryCharacterHasAModelOfItsOwnThatFitsItsColliderAndAPortrait)
{
    constexpr int MostTriangles = 4000;
    List<Ptr<engine::Mesh>> seen;
    for (const engine::ContentFile* file : engine::ContentIndex::Files("characters_bundle/chr_")) {
        SCOPED_TRACE(file->Key());
        const Ref<SceneObject> figure = engine::Content::Template(file->Key());
        const Ptr<engine::Mesh> mesh = figure->FindChild("Render_Mesh")->GetComponent<engine::MeshRenderer>()->Mesh;
        EXPECT_TRUE(seen.AddUnique(mesh));
        // Three indices make a triangle: 11,997 indices are 3999 triangles and pass, 12,000 are
        // 4000 and fail.
        EXPECT_LT(mesh->Triangles().IndexCount() / 3, MostTriangles);

        // The bar hangs over the collider, so that must reach above the face.
        const float eyes
            = mesh->Bones.Find([](const engine::Mesh::Bone& bone) { return bone.Name == "Eyes"; }).Position.y;
        EXPECT_THAT(figure->GetComponent<engine::CapsuleCollider>()->Height - eyes,
            testing::AllOf(testing::Gt(0.15f), testing::Lt(1)));

        // An evolution, such as "chr_lion_evo2", shares its hero's portrait.
        const std::string name = base::Split(figure->Name(), '_').at(1);
        // "chr_lion_evo2" splits into "chr", "lion" and "evo2", so both folders must hold
        // icon_lion.
        for (const char* folder : {"Ribbon", "Characters"})
            EXPECT_TRUE(engine::Content::Template(fmt::format("ui_bundle/UI/CommonIcons/{}/icon_{}", folder, name)));
    }
    // Without this, a listing that found no files would pass with nothing checked.
    EXPECT_GT(seen.Count(), 1);
}

TEST_F(FigureTest, EveryStateAnswersItsTriggerAndLeadsOn)
{
    // Each trigger has the name of the state it enters; the second name is the state that must
    // follow by itself. The order matters, as each pair starts where the last one ended: "revive"
    // has to come after "death", which leads nowhere.
    const std::pair<const char*, const char*> roads[] = {{"evo", "idle"}, {"idle_timeout", "idle"}, {"intro", "idle"},
        {"taunt", "idle"}, {"hit_light", "idle"}, {"hit_heavy", "idle"}, {"hit_block", "idle"},
        {"double_hit_light", "idle"}, {"double_hit_heavy", "idle"}, {"double_hit_block", "idle"},
        {"counter_intro", "counter_idle"}, {"victory_intro", "victory_idle"}, {"death", "death"}, {"revive", "idle"}};
    for (const auto& [state, next] : roads) {
        _animator->SetTrigger(state);
        ASSERT_TRUE(Reaches(state) && Reaches(next));
    }
}

TEST_F(FigureTest, AnAbilityGoesOutStrikesAndComesBack)
{
    for (const bool jump : {false, true}) {
        _animator->SetBool("jump", jump);
        // All three flags go up together and come down in turn, each step letting the animator
        // move on.
        for (const char* flag : {"ability0_active", "moving_to_target", "moving_to_origin"})
            _animator->SetBool(flag, true);
        ASSERT_TRUE(Reaches(jump ? "move_to_target_jump" : "move_to_target_run"));
        _animator->SetBool("moving_to_target", false);
        ASSERT_TRUE(Reaches("ability0") && Reaches("move_to_origin"));
        _animator->SetBool("ability0_active", false);
        _animator->SetBool("moving_to_origin", false);
        ASSERT_TRUE(Reaches("idle"));
    }
}

using StageTest = DrawingTest;

TEST_F(StageTest, AnArenaWithSixFiguresTakesFewDraws)
{
    engine::LoadScene("Parade");
    RunFrames();
    const std::int64_t before = engine::Graphics::DrawCallCount();
    engine::Display::DrawScene();
    // The counter runs on, so only the difference belongs to this draw.
    EXPECT_THAT(engine::Graphics::DrawCallCount() - before, testing::AllOf(testing::Gt(6), testing::Le(50)));
}

}  // namespace
