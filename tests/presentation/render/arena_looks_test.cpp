#include "engine/assets/scene_loading.h"
#include "engine/render/display.h"
#include "engine/scene/time.h"
#include "presentation/render/lights/character_point_light_controller.h"
#include "presentation/render/material_override_mixer.h"
#include "presentation/render/material_properties.h"
#include "presentation/render/player_gfx_level.h"
#include "presentation/render/post_effects_controller.h"
#include "presentation/render/render_manager.h"
#include "tests/support/drawing_test.h"
#include "tests/support/ui_test.h"

namespace {

using platform::Bitmap;

/// The parade of six figures in the Lantern Wood, at the graphics levels a player can choose, on a wide and a narrow
/// screen. With ZANTH_SHOTS set it leaves its pictures there.
class ArenaLooksTest : public DrawingTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    ArenaLooksTest()
        : DrawingTest(GetParam())
    {
        Spawn<RenderManager>()->Object()->KeepAcrossScenes();
        engine::LoadScene("Parade");
        effects = engine::FindComponent<PostEffectsController>();
        RunFrames();
        // Stills: the figures stand while the pictures are compared. What fades does so on real time.
        engine::Time::SetScale(0);
    }

    ~ArenaLooksTest() override { engine::Time::SetScale(1); }

    static void ChooseLevel(int level)
    {
        PlayerGFXLevel::SetCurrentPlayerGFXLevel(level);
        PlayerGFXLevel::Apply();
    }

    static Bitmap Shoot(const std::string& name)
    {
        // What was destroyed in the last frame leaves the shader values only in this one.
        RunFrames(2);
        UiTest::Snapshot(fmt::format("arena_{}_{}", name, GetParam().x));
        return engine::Display::Screenshot();
    }

    /// How far apart two pictures are within a box of the viewport (0 to 1, up from the bottom), in levels of 255 a
    /// channel.
    static float Difference(const Bitmap& a, const Bitmap& b, engine::Rect box = {0, 0, 1, 1})
    {
        const auto column = [&](float x) { return std::clamp(base::ToInt(x * a.Width()), 0, a.Width()); };
        const auto row = [&](float y) { return std::clamp(base::ToInt((1 - y) * a.Height()), 0, a.Height()); };
        const int left = column(box.Min().x);
        const int right = column(box.Max().x);
        const int firstRow = row(box.Max().y);
        const int lastRow = row(box.Min().y);
        double sum = 0;
        for (int y = firstRow; y < lastRow; ++y) {
            for (int x = left; x < right; ++x) {
                const platform::Pixel p = a.At(x, y);
                const platform::Pixel q = b.At(x, y);
                sum += std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B);
            }
        }
        const int count = std::max((right - left) * (lastRow - firstRow), 1);
        return static_cast<float>(sum / count / 3);
    }

    /// Where a figure stands on the screen, as a box of fractions around its body.
    engine::Rect Around(const std::string& path) const
    {
        const Ref<engine::Camera> camera = effects->GetComponent<engine::Camera>();
        const Vec3 feet = camera->WorldToViewportPoint(SceneObject::Find(path)->Position());
        const Vec3 head = camera->WorldToViewportPoint(SceneObject::Find(path)->Position() + Vec3(0, 1.6f, 0));
        return engine::Rect::FromCorners({feet.x - 0.04f, feet.y}, {feet.x + 0.04f, head.y});
    }

    Ref<PostEffectsController> effects;
};

TEST_P(ArenaLooksTest, EachGraphicsLevelAndThePostEffectsChangeThePicture)
{
    ChooseLevel(0);
    const Bitmap lowest = Shoot("level0");
    ChooseLevel(2);
    const Bitmap medium = Shoot("level2");
    ChooseLevel(6);
    const Bitmap highest = Shoot("level6");
    EXPECT_GT(Difference(lowest, medium), 2);
    EXPECT_GT(Difference(medium, highest), 2);

    effects->SetEnabled(false);
    const Bitmap plain = Shoot("level6_no_post_effects");
    EXPECT_GT(Difference(plain, highest), 2);
    // Only the vignette darkens the corners.
    EXPECT_GT(Difference(plain, highest, {0, 0, 0.1f, 0.1f}), 10);
}

TEST_P(ArenaLooksTest, APointLightAndAMaterialOverrideShowOnAFigure)
{
    ChooseLevel(6);
    const Bitmap before = Shoot("plain");
    const engine::Rect lead = Around("Left/Lead");
    const engine::Rect other = Around("Right/Far");

    const auto light = Spawn<CharacterPointLightController>();
    light->Object()->SetPosition(SceneObject::Find("Left/Lead")->Position() + Vec3(0.8f, 1, 0));
    light->gradient = {Color::Red, Color::Red};
    light->nominalIntensity = 3;
    const Bitmap lit = Shoot("point_light");
    // It reaches a little further, and the bloom spreads it.
    EXPECT_GT(Difference(before, lit, lead), 5 * std::max(Difference(before, lit, other), 1.0f));
    engine::Destroy(light->Object());

    const auto frost = New<MaterialProperties>();
    frost->_TintGradient = {Color::Blue, Color::Blue};
    frost->b_Tint = frost->TINT_ON = frost->bTINT_ON = true;
    const Ref<MaterialOverrideMixer> mixer
        = SceneObject::Find("Left/Lead")->GetComponentInChildren<MaterialOverrideMixer>();
    const Ref<Component> track = Spawn<Component>();
    mixer->RegisterNewOverride(track, frost);
    mixer->SetOverrideMixAndNormalizedTime(track, 1, 0);
    RunFor(1);
    const Bitmap tinted = Shoot("material_override");
    EXPECT_GT(Difference(before, tinted, lead), 5);
    EXPECT_LT(Difference(before, tinted, other), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Screens, ArenaLooksTest, testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768)));

}  // namespace
