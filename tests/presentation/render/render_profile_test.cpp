/*
 * Follows a graphics level from its number to its effects. The first tests check the presets and
 * the guess by hardware as plain data; the next start a render manager and look at keywords,
 * quality, screen size and scene objects after a level is applied. The last ones cover the order
 * of precedence between the server's profile and the player's choice, and a panel that edits a
 * profile by buttons. The stored level, the screen and the manager's setup flag are shared static
 * state, so a test sets the stored level before the manager starts.
 */
#include "engine/assets/content_index.h"
#include "engine/assets/scene_loading.h"
#include "engine/render/quality.h"
#include "platform/device/screen.h"
#include "platform/services/stand_in.h"
#include "platform/storage/preferences.h"
#include "presentation/render/player_gfx_level.h"
#include "presentation/render/post_effects_controller.h"
#include "presentation/render/render_manager.h"
#include "presentation/render/render_profile_manager.h"
#include "tests/support/client_test.h"
#include "tests/support/expected_error.h"
#include "tests/support/ui_test.h"

using engine::ShaderGlobals;
using platform::Screen;
using ParticleDetail = RenderManager::ParticleDetail;

namespace {

// Setting a level and applying it are separate steps; the tests look for effects only after the
// second.
void ChooseLevel(int level)
{
    PlayerGFXLevel::SetCurrentPlayerGFXLevel(level);
    PlayerGFXLevel::Apply();
}

// Goes by way of the stored preference and leaves it changed, so the last level asked for stays
// stored.
Ptr<RenderProfile> Preset(int level)
{
    platform::Preferences::SetInt("PlayerGFXLevelSetting", level);
    return PlayerGFXLevel::GetProfileFromStoredLevel();
}

using RenderProfileTest = EngineTest;

TEST_F(RenderProfileTest, PresetsTurnFeaturesOnLevelByLevel)
{
    using P = RenderProfile;
    // Each text has one digit for each level, from 0 on the left to 6 on the right. "0011111" is
    // off at levels 0 and 1 and on from 2. Fog is not monotone: on at 1, off at 2, on again from
    // 3.
    const std::pair<List<bool P::*>, std::string> table[] = {
        {{&P::character_fresnel, &P::character_specular, &P::character_emissive, &P::character_normalmap,
             &P::postfx_bloom},
            "0011111"},
        {{&P::character_vertex_features, &P::enviro_vertex_features, &P::postfx_vignette}, "0111111"},
        {{&P::character_reflections, &P::enviro_specular, &P::enviro_emissive, &P::enviro_normalmap,
             &P::enviro_vertex_animation, &P::postfx_distortion, &P::fx_flare},
            "0001111"},
        {{&P::enviro_reflections, &P::enviro_fresnel}, "0000111"},
        {{&P::enviro_fog}, "0101111"},
        {{&P::postfx_shadows}, "0000001"},
    };
    // Levels 4 and 5 differ here only in the screen height, and 5 and 6 not at all; the shadows
    // tell those two apart.
    const char* texts[] = {"Low Low Low Low Fastest 720", "Low Low Medium Medium Fast 720",
        "Medium Medium Medium Low Good 720", "Medium High High High Beautiful 720", "High High High High Fantastic 720",
        "High High High High Fantastic 0", "High High High High Fantastic 0"};

    for (int level = 0; level < PlayerGFXLevel::NumPlayerGFXLevelSettings; ++level) {
        const P preset = *Preset(level);
        SCOPED_TRACE(preset._id);
        for (const auto& [features, levels] : table) {
            for (const auto feature : features)
                EXPECT_EQ(preset.*feature, levels[level] == '1') << levels;
        }
        EXPECT_EQ(fmt::format("{} {} {} {} {} {}", preset.enviro_detail, preset.ui_shader_level, preset.fx_trails,
                      preset.fx_particles, preset.system_quality, preset.screen_height),
            texts[level]);
        // The way back is not exact: the preset of level 2 is recognised as level 3.
        EXPECT_EQ(PlayerGFXLevel::GetGFXLevelFromProfile(preset), level == 2 ? 3 : level);
    }
}

TEST_F(RenderProfileTest, GuessesByMemoryAndChip)
{
    // Memory decides first: up to 512 is Lowest and above 1024 Highest, whatever the chip. In
    // between, an Apple chip can lift the guess by the first number in its name. 8 and 99 do so,
    // but 7 does not, even with a 9 after it, nor does 100.
    const std::tuple<int, const char*, const char*> table[]
        = {{512, "Apple A9", "Lowest"}, {513, "", "Medium"}, {1024, "Other 9", "Medium"}, {1025, "", "Highest"},
            {1024, "Apple A8 GPU", "Highest"}, {1024, "Apple 99", "Highest"}, {1024, "Apple A7 9", "Medium"},
            {1024, "Apple 100", "Medium"}, {1024, "Apple", "Medium"}};
    for (const auto& [memory, chip, name] : table) {
        RenderProfile profile;
        profile.BestGuess(memory, chip);
        EXPECT_THAT(profile._id, testing::StartsWith(name)) << memory << chip;
    }
}

class RenderManagerTest : public EngineTest {
protected:
    // The screen is static, so the display size set by one test would otherwise carry over into
    // the next.
    ~RenderManagerTest() override { Screen::Reset(); }

    static Ref<RenderManager> Start()
    {
        const Ref<RenderManager> manager = Spawn<RenderManager>();
        // Without this, loading a scene in a test could take the manager away with the old one.
        manager->Object()->KeepAcrossScenes();
        return manager;
    }
};

TEST_F(RenderManagerTest, TheFirstProfileSetsTheQualityAndTheStoredLevelAllElse)
{
    platform::Preferences::SetInt("PlayerGFXLevelSetting", 0);
    Screen::SetDisplay({2340, 1080});
    const Ref<RenderManager> manager = Start();
    RunFrames(3);
    EXPECT_FALSE(RenderManager::setupComplete);
    EXPECT_EQ(RenderManager::particleDetail, ParticleDetail::PARTICLEDETAIL_IGNORE);

    // Changed on the profile that is active before the setup completes. The quality follows this
    // one, while fog, particles and screen height come from the stored level 0.
    manager->ActiveProfile()->system_quality = "Ultra";
    RunFrames(2);
    EXPECT_TRUE(RenderManager::setupComplete);
    EXPECT_EQ(engine::Quality::Level(), 3);
    EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("ENV_FOG_OFF"));
    EXPECT_EQ(RenderManager::particleDetail, ParticleDetail::PARTICLEDETAIL_LOW);
    // The height is capped at 720 and the width keeps the ratio: 2340 * 720 / 1080 = 1560.
    EXPECT_EQ(Screen::Size(), glm::ivec2(1560, 720));
    EXPECT_EQ(platform::StandIn::Calls("CrashReports.SetCustomKey").back().Items().back().AsString(), "Lowest (Local)");

    ChooseLevel(6);
    RunFrames();
    EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("ENV_FOG_OFF"));
    EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("SHADOWS_ON"));
    EXPECT_EQ(Screen::Height(), 720) << "a larger cap raises nothing";

    // Declared before the call that reports the error, so that it is in place when the report
    // comes.
    const ExpectedError unknown("Unknown GFX level!");
    ChooseLevel(7);
    // Levels run from 0 to 6, so 7 is refused and the profile of level 6, the only preset with
    // shadows, stays active.
    EXPECT_TRUE(manager->ActiveProfile()->postfx_shadows);
}

TEST_F(RenderManagerTest, ALevelReachesCamerasFlaresAndSceneDetailButNotTheChestsCamera)
{
    engine::ContentIndex::Add("scenes/Yard.scene.yaml", R"(
children:
  Alphas: {}
  Rig: {Camera: {}, PostEffectsController: {}, children: {LensFlareSetup: {}}}
  PVPChestCam(Clone): {children: {Chest: {Camera: {}, PostEffectsController: {}}}})");
    Start()->ActiveProfile();
    engine::LoadScene("Yard");
    RenderManager::SetupAnyCameraFromServerProfile(true);
    const auto effects = SceneObject::Find("Rig")->GetComponent<PostEffectsController>();

    ChooseLevel(0);
    EXPECT_FALSE(effects->IsEnabled());
    // These objects can't be found at level 0 but are back at level 3, so they are hidden and not
    // destroyed.
    EXPECT_FALSE(SceneObject::Find("Alphas"));
    EXPECT_FALSE(SceneObject::Find("LensFlareSetup"));
    // The preset of level 0 has no bloom, so a value still true shows that the level passed this
    // camera by.
    EXPECT_TRUE(SceneObject::Find("Chest")->GetComponent<PostEffectsController>()->enableBloom);

    ChooseLevel(3);
    EXPECT_TRUE(effects->IsEnabled() && effects->enableBloom && !effects->enableShadows);
    EXPECT_TRUE(SceneObject::Find("Alphas"));
    EXPECT_TRUE(SceneObject::Find("LensFlareSetup"));
}

using DeviceProfileTest = SignedInTest;

TEST_F(DeviceProfileTest, TheServersAnswerHoldsUntilThePlayerChoosesALevel)
{
    const Ref<RenderManager> manager = Spawn<RenderManager>();
    const auto ask = [] {
        // The callback holds its own share of the flag, so the flag lives as long as the callback
        // does. In later rounds the setup is already complete, and this flag is what makes the
        // wait real.
        const auto answered = std::make_shared<bool>();
        RenderProfileManager::Instance()->GetServerProfile([answered] { *answered = true; });
        RunUntil([&] { return *answered && RenderManager::setupComplete; });
    };

    ask();
    PlayerGFXLevel::Load();
    EXPECT_EQ(PlayerGFXLevel::CurrentPlayerGFXLevel(), 6);

    ChooseLevel(1);
    ask();
    // The server has answered again, but a level chosen by the player outranks it.
    EXPECT_EQ(manager->ActiveProfile()->_id, "Low (Local)");

    PlayerGFXLevel::Delete();
    ask();
    // The Low preset has no shadows, so this shows the server's profile in force again once the
    // choice is deleted.
    EXPECT_TRUE(manager->ActiveProfile()->postfx_shadows);
}

// Draws the editing panel every frame over a profile of its own, so the taps change this object
// and the test can read the result from it.
class ProfilePanel : public Component {
public:
    Ptr<RenderProfile> Profile = New<RenderProfile>();

protected:
    void Tick() override { RenderProfileManager::DrawRenderProfile(Profile, {.Height = 50}); }
};

using ProfilePanelTest = UiTest;

TEST_F(ProfilePanelTest, ButtonsChangeTheProfileAndApplyIt)
{
    const Ref<ProfilePanel> panel = Spawn<ProfilePanel>();
    RunFrames(2);
    // The labels show the present value, so a tap finds its button only if the one before it
    // worked. Particles go from High to Off and from there to Low. The frames after each tap let
    // the panel draw the new label.
    for (const char* button : {"enviro_fog ON", "fx_particles:High", "fx_particles:Off", "FSAA:4x"}) {
        drive::Driver::Tap(button);
        RunFrames(2);
    }
    EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("ENV_FOG_OFF"));
    EXPECT_EQ(panel->Profile->fx_particles, "Low");
    EXPECT_EQ(engine::Quality::AntiAliasing(), 0);
}

}  // namespace
