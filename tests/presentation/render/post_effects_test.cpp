/*
 * Renders a small orthographic scene and judges the post effects mainly by the red channel of
 * single screen pixels. The fixture loads the scene and holds on to its effects controller; a test
 * flips switches on that controller and samples again through a helper that runs frames first, so
 * a change has taken hold before it is read. One test instead puts a probe behind the controller
 * on cameras of its own and looks at their depth texture.
 */
#include "engine/assets/content_index.h"
#include "engine/assets/scene_loading.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "platform/device/screen.h"
#include "presentation/render/lights/character_point_light_controller.h"
#include "presentation/render/post_effects_controller.h"
#include "presentation/render/render_manager.h"
#include "tests/support/drawing_test.h"

namespace {

/// Looks straight down on a grey floor. A glowing block hangs over the middle, and its shadow falls to the right.
class PostEffectsTest : public DrawingTest {
protected:
    PostEffectsTest()
    {
        // The view is 8 units high, so on a 64 pixel screen a unit is 8 pixels. The block's edge
        // lies 6 pixels from the centre. The light falls at 45 degrees, so a block 3 units up
        // throws its shadow 3 units aside, which is 24 pixels.
        engine::ContentIndex::Add("scenes/Floor.scene.yaml", R"(
children:
  RenderGlobals: {use: lighting/dusk, RenderGlobals: {BloomIntensity: 2}, change: {Shadow Light: {rotation: [45, 90, 0]}}}
  SuperCam:
    position: {y: 10}
    rotation: {x: 90}
    Camera: {Orthographic: true, OrthographicSize: 4}
    PostEffectsController: {threshold: 0.6, Contrast: 0, shadowDivisor: 2, enableBloom: false, enableVignette: false, enableShadows: false}
  Floor: {model: {box: [10, 0.1, 10], color: '#808080'}}
  Block: {model: {box: [1.5, 0.1, 1.5], color: '#ffffff', glow: 1}, position: {y: 3}, layer: Character})");
        engine::LoadScene("Floor");
        effects = engine::FindComponent<PostEffectsController>();
    }

    static int RedAt(int x, int y)
    {
        RunFrames();
        return engine::Display::Screenshot().At(x, y).R;
    }

    Ref<PostEffectsController> effects;
};

TEST_F(PostEffectsTest, VignetteDarkensTheCornersAndOnlyWithItDoesBloomSpread)
{
    const int corner = RedAt(0, 0);
    // The block ends at x = 26, so this pixel shows bare floor and brightens only if the glow
    // spreads.
    const int besideBlock = RedAt(23, 32);
    effects->enableBloom = true;
    EXPECT_EQ(RedAt(23, 32), besideBlock);

    effects->enableVignette = true;
    EXPECT_LT(RedAt(0, 0), corner - 20);
    EXPECT_GT(RedAt(23, 32), besideBlock + 20);
    effects->enableBloom = false;
    // The vignette is still on and may dim this pixel a little, hence the tolerance.
    EXPECT_NEAR(RedAt(23, 32), besideBlock, 2);
}

TEST_F(PostEffectsTest, FiguresCastShadowsAlsoAfterTheWindowChangesShape)
{
    // The shadow's middle: 32 + 24 = 56. The pixel at x = 8 is its mirror image and has to stay
    // lit.
    const int lit = RedAt(56, 32);
    effects->enableShadows = true;
    RenderManager::SetShaderKeyword("SHADOWS_ON", true);
    EXPECT_LT(RedAt(56, 32), lit - 20);
    EXPECT_NEAR(RedAt(8, 32), lit, 5);
    // Half of 64, by the shadowDivisor of 2 in the scene.
    EXPECT_EQ(engine::ShaderGlobals().GetTexture("_ShadowTexture")->Size(), glm::ivec2(32));

    // The height is unchanged, so a unit is still 8 pixels, but the centre moves to 64 and the
    // shadow to 64 + 24 = 88.
    platform::Screen::SetDisplay({128, 64});
    EXPECT_LT(RedAt(88, 32), lit - 20);
}

/// Notes whether the camera's depth reached the effects before it.
class DepthProbe : public engine::ImageEffect {
public:
    void OnRenderImage(const Ptr<engine::RenderTexture>& source, const Ptr<engine::RenderTexture>& destination) override
    {
        sawDepth = engine::ShaderGlobals().GetTexture("_SceneDepth") != nullptr;
        engine::Graphics::Blit(source, destination);
    }

    bool sawDepth = false;
};

TEST_F(PostEffectsTest, ItsCameraKeepsItsDepthOnlyWhenDistortionIsOnAsItStarts)
{
    RenderProfile profile;
    for (const bool distortion : {false, true}) {
        SCOPED_TRACE(distortion);
        const Ref<engine::Camera> camera = Spawn<engine::Camera>();
        camera->DepthTexture = engine::DepthTextureMode::Depth;  // The start's choice replaces the template's.
        const Ref<PostEffectsController> started = camera->AddComponent<PostEffectsController>();
        const Ref<DepthProbe> probe = camera->AddComponent<DepthProbe>();
        profile.postfx_distortion = distortion;
        // This has to come before the first frame, because the controller's start reads the switch
        // the profile sets here.
        RenderManager::SetupCameraFromRenderProfile(camera, profile, false);
        EXPECT_EQ(started->enableDistortion, distortion);

        RunFrames();
        engine::Display::Screenshot();
        const auto expected = distortion ? engine::DepthTextureMode::Depth : engine::DepthTextureMode::None;
        EXPECT_EQ(camera->DepthTexture, expected);
        // The switch reads false after the start in both rounds, so it can't tell whether depth
        // was kept.
        EXPECT_FALSE(started->enableDistortion);
        EXPECT_EQ(probe->sawDepth, distortion);

        started->enableDistortion = !distortion;
        RunFrames();
        EXPECT_EQ(camera->DepthTexture, expected) << "Only the start decides.";
        engine::Destroy(camera->Object());
    }
}

TEST_F(PostEffectsTest, APointLightColoursWhatIsNear)
{
    const int unlit = RedAt(62, 2);
    const auto light = Spawn<CharacterPointLightController>();
    // Just outside the upper right corner, as the view ends at 4 units. Pixel (62, 2) is the
    // nearest sample and (2, 62) the farthest.
    light->Object()->SetPosition({5, 1, 5});
    light->gradient = {Color::Red, Color::Red};
    light->nominalIntensity = 2;
    EXPECT_GT(RedAt(62, 2), unlit + 30);
    EXPECT_LT(RedAt(2, 62), RedAt(62, 2) - 30);
}

}  // namespace
