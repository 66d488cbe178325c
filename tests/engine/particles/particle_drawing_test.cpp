/*
 * Draws particle systems described in YAML and checks single pixels of the screenshot. The scene
 * is built from content, so the path from template to picture is covered as a whole. The colours
 * are pure, which lets one pixel tell which layer or particle is on top there.
 */
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/display.h"
#include "tests/support/drawing_test.h"

namespace {

using namespace engine;

class ParticleDrawingTest : public DrawingTest {
protected:
    static Ref<SceneObject> Show(std::string yaml)
    {
        // Each test registers its own scene under the same name.
        ContentIndex::Add("shown.yaml", std::move(yaml));
        const Ref<SceneObject> shown = Instantiate("shown");
        // Particles are born as frames pass, so a picture taken right after instantiating could
        // miss them.
        RunFrames();
        return shown;
    }
};

TEST_F(ParticleDrawingTest, ANegativeLengthTurnsAStreakIntoABeamThatReachesAhead)
{
    const Ref<SceneObject> shown = Show(R"(
children:
  Eye: {Camera: {BackgroundColor: black}, position: {z: -10}}
  Beam:
    rotation: {y: 90}
    ParticleSystem: {burst: 1, size: 2, facing: velocity, color: "#ff0000", alpha: 1, sprite: particles/art/dot}
    ParticleRenderer: {LengthScale: -2}
)");
    // The beam points right after its turn about y. Column 43 is 11 pixels ahead of the middle and
    // 21 as far behind, so only the side the streak reaches to is red.
    EXPECT_THAT(Display::Screenshot().At(43, 32), IsColor(255, 0, 0));
    EXPECT_THAT(Display::Screenshot().At(21, 32), IsColor(0, 0, 0));
    // No frame runs before the next picture: the length is read while drawing.
    shown->GetComponentInChildren<ParticleRenderer>()->LengthScale = 2;
    EXPECT_THAT(Display::Screenshot().At(21, 32), IsColor(255, 0, 0));
}

TEST_F(ParticleDrawingTest, ASystemPutInThePlaceOfADestroyedOneIsTheOneDrawn)
{
    const Ref<SceneObject> shown = Show(R"(
children:
  Eye: {Camera: {BackgroundColor: black}, position: {z: -10}}
  Dot: {ParticleSystem: {burst: 1, size: 2, color: "#ff0000", alpha: 1, sprite: particles/art/dot}}
)");
    const Ref<SceneObject> dot = shown->FindChild("Dot");
    EXPECT_THAT(Display::Screenshot().At(32, 32), IsColor(255, 0, 0));

    const Ref<ParticleSystem> old = dot->GetComponent<ParticleSystem>();
    // Copies only the settings, not the running particles, and must happen before the system is
    // destroyed.
    const ParticleRecipe recipe = *old;
    Destroy(old);
    RunFrames();
    EXPECT_THAT(Display::Screenshot().At(32, 32), IsColor(0, 0, 0));

    const Ref<ParticleSystem> fresh = dot->AddComponent<ParticleSystem>();
    // Assigns just the recipe part, so the new component keeps its own identity and state.
    static_cast<ParticleRecipe&>(*fresh) = recipe;
    fresh->StartColor = Gradient(Color(0, 1, 0), Color(0, 1, 0));
    fresh->Burst = 1;
    fresh->Play();
    RunFrames();
    EXPECT_THAT(Display::Screenshot().At(32, 32), IsColor(0, 255, 0));
}

TEST_F(ParticleDrawingTest, OnACanvasTheyLieBetweenTheirSiblings)
{
    Show(R"(
Canvas: {}
children:
  Back: {Image: {Color: "#0000ff"}}
  Dot: {ParticleGraphic: {}, ParticleSystem: {burst: 1, size: 60, color: "#ff0000", alpha: 1, sprite: particles/art/dot}}
  Front: {Image: {Color: "#00ff00"}, rect: {center: [8, 8]}}
)");
    const platform::Bitmap picture = Display::Screenshot();
    // The corner lies outside the dot and shows Back. (22, 32) is inside the dot but beside Front,
    // which is only 8 wide, and the middle belongs to Front.
    EXPECT_THAT(picture.At(1, 1), IsColor(0, 0, 255));
    EXPECT_THAT(picture.At(22, 32), IsColor(255, 0, 0));
    EXPECT_THAT(picture.At(32, 32), IsColor(0, 255, 0));
}

}  // namespace
