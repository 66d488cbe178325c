/*
 * Runs the lighting globals without drawing and checks what they publish: shader vectors, matrices
 * and keywords, and the settings of the camera effects. The fixture creates one instance from the
 * dusk prefab for each test, and the tests add lights, cameras, a battle mode or a render manager
 * around it. Most values are published during a frame, so a test changes something, runs frames
 * and then reads; the few checks without a frame in between show which setters act at once.
 */
#include "presentation/render/render_globals.h"

#include "app/modes/battle_mode_data.h"
#include "app/modes/game_mode_manager.h"
#include "engine/assets/instantiate.h"
#include "presentation/render/lights/character_point_light_controller.h"
#include "presentation/render/lights/directional_light_controller.h"
#include "presentation/render/lights/environment_point_light_controller.h"
#include "presentation/render/post_effects_controller.h"
#include "presentation/render/render_manager.h"
#include "tests/support/engine_test.h"

#include <glm/gtc/matrix_access.hpp>

using engine::ShaderGlobals;
using Channel = RenderGlobals::OverrideChannel;

namespace {

class RenderGlobalsTest : public EngineTest {
protected:
    // The intensity doubles as the x position, so a number found in a packed shader value names
    // the light it came from. The frames run here let the lights join one at a time, which fixes
    // their order of age.
    template<class Light>
    static Ref<Light> AddLight(float intensity)
    {
        const Ref<Light> light = Spawn<Light>();
        light->nominalIntensity = intensity;
        light->Object()->SetPosition({intensity, 1, 2});
        RunFrames();
        return light;
    }

    static Ref<PostEffectsController> AddCamera(const std::string& name)
    {
        return Spawn<engine::Camera>(name)->AddComponent<PostEffectsController>();
    }

    Ref<RenderGlobals> globals = Instantiate<RenderGlobals>("lighting/dusk");
};

TEST_F(RenderGlobalsTest, PacksTheScenerysLightsFirstAndDropsTheOldestWhenFull)
{
    List<Ref<PointLightController>> lights;
    for (const float intensity : {11, 12, 13})
        lights.Add(AddLight<CharacterPointLightController>(intensity));
    for (const float intensity : {1, 2, 3, 4})
        lights.Add(AddLight<EnvironmentPointLightController>(intensity));
    lights[1]->SetEnabled(false);
    lights[2]->multiplier = 4;
    RunFrames();

    // The environment light of intensity 1 is the oldest of its kind and gets no bucket.
    EXPECT_EQ(lights[3]->lightBucket, PointLightController::LightBucket::NONE);
    // The scenery's 2, 3 and 4 come before the character light 11, although the character lights
    // joined first.
    EXPECT_EQ(ShaderGlobals().GetVector("_PointLightIntensities0"), Vec4(2, 3, 4, 11));
    // A disabled light keeps its slot with intensity 0 and a black colour, so 13 stays in the
    // second place of this group.
    EXPECT_EQ(ShaderGlobals().GetVector("_PointLightIntensities1"), Vec4(0, 13, 0, 0));
    // The shader receives the reciprocal of the multiplier: 1 / 4 = 0.25.
    EXPECT_EQ(ShaderGlobals().GetVector("_PointLightMultipliers1"), Vec4(0, 0.25f, 0, 0));
    EXPECT_EQ(glm::row(ShaderGlobals().GetMatrix("_PointLightPositions1"), 1), Vec4(13, 1, 2, 0));
    EXPECT_EQ(glm::row(ShaderGlobals().GetMatrix("_PointLightColors1"), 0), Vec4(0, 0, 0, 1));

    engine::DestroyImmediate(lights[4]);
    RunFrames();
    // The lights behind the destroyed one move up: 3, 4, 11, then the 0 of the disabled light. The
    // light dropped earlier does not return.
    EXPECT_EQ(ShaderGlobals().GetVector("_PointLightIntensities0"), Vec4(3, 4, 11, 0));
}

TEST_F(RenderGlobalsTest, APointLightRunsThroughItsCycle)
{
    using enum PointLightController::LoopMode;
    // Expected timers, frame by frame, at 0.4 a frame. A step past an end stops at that end and
    // loses the excess: after 0.8, PINGPONG gives 1 and turns back to 0.6, LOOP starts again at 0,
    // and NONE stays at 1.
    const std::pair<PointLightController::LoopMode, List<float>> table[]
        = {{PINGPONG, {0.4f, 0.8f, 1, 0.6f, 0.2f, 0, 0.4f}}, {LOOP, {0.4f, 0.8f, 0, 0.4f}}, {NONE, {0.4f, 0.8f, 1, 1}}};
    const auto light = AddLight<CharacterPointLightController>(2);
    // The curve runs from time 3 to 5, and the timer from 0 to 1 is stretched over that span: a
    // timer of 0.4 reads the curve at 3.8, which gives 0.4.
    light->intensityCurve = engine::Curve::Linear(3, 0, 5, 1);
    light->gradient = {Color::Black, Color::Red};
    engine::Time::SetScale(0.4f * 30);

    for (const auto& [mode, timers] : table) {
        light->loopMode = mode;
        light->ResetTimers();
        float before = 0;
        for (const float timer : timers) {
            RunFrames();
            EXPECT_NEAR(light->currentColor.r, timer, 1e-3);
            // The intensity trails the colour by one frame, so it is compared with the timer
            // before this one. In the second frame the colour is at 0.8 and the intensity at 2 *
            // 0.4.
            EXPECT_NEAR(light->currentIntensity, 2 * std::exchange(before, timer), 1e-3);
        }
    }
}

TEST_F(RenderGlobalsTest, LaterChannelsLieOverEarlierOnes)
{
    const Ref<PostEffectsController> rig = AddCamera("SuperCam");
    globals->BloomMixer.SetOverrideChannel(Channel::MOVE, 2, 5);
    globals->BloomMixer.SetOverrideChannel(Channel::HIT, 4, 0.5f);
    globals->GlobalVertexLightMixer.SetOverrideChannel(Channel::HIT, Color::Red, 0.5f, 2);
    RunFrames();
    // The MOVE channel leaves 2, and HIT then goes half the way to 4: 2 + 0.5 * (4 - 2) = 3.
    EXPECT_FLOAT_EQ(rig->intensity, 3);
    EXPECT_EQ(ShaderGlobals().GetVector("_GlobalVertexLight"), Vec4(0.5f, -0.5f, -0.5f, 0.5f));

    globals->UIBloomMixer.SetOverrideChannel(Channel::AILMENT, 1, 1);
    globals->UIEffectsMasterMix = 0.25f;
    RunFrames();
    // The interface's bloom of 1 is mixed in by the master weight: 3 + 0.25 * (1 - 3) = 2.5.
    EXPECT_FLOAT_EQ(rig->intensity, 2.5f);
}

TEST_F(RenderGlobalsTest, PostEffectsMoveToTheInterfaceWhileItAsksAndMay)
{
    const Ref<PostEffectsController> rig = AddCamera("SuperCam(Clone)");
    const Ref<PostEffectsController> ui = AddCamera("UICamera");
    RunFrames();
    // The two surplus calls with false must not count against the later true, or the request would
    // be lost.
    for (const bool raise : {false, false, true})
        globals->SetPfxOnUICamera(raise);
    EXPECT_TRUE(rig->IsEnabled() && !ui->IsEnabled());

    // Lifting the block is enough: the request made before it is remembered and takes effect
    // without another frame.
    globals->SetForceUIPfxOff(false);
    EXPECT_TRUE(!rig->IsEnabled() && ui->IsEnabled());
    globals->SetPfxOnUICamera(false);
    EXPECT_TRUE(rig->IsEnabled() && !ui->IsEnabled());
}

TEST_F(RenderGlobalsTest, ALiveMatchHasCharacterLightsOfItsOwnThatStartAsCopies)
{
    globals->PVP_CharacterDirectionalLight1->diffuseIntensity = 2;
    RunFrames();
    // Outside such a fight the change to the PVP light does not reach the shader.
    EXPECT_FLOAT_EQ(ShaderGlobals().GetColor("_CharacterLight1DiffuseColor").r, 0.78f);

    const Ptr<BattleModeData> battle = New<BattleModeData>();
    battle->FightType = FightType::TYPE_PVP_ASYNC;
    Spawn<GameModeManager>()->CurrentModeData = battle;
    RunFrames();
    // The colour is the same 0.78 as before, which the PVP light took over from the ordinary one;
    // only its intensity of 2 differs.
    EXPECT_FLOAT_EQ(ShaderGlobals().GetColor("_CharacterLight1DiffuseColor").r, 2 * 0.78f);
    EXPECT_THAT(Vec3(ShaderGlobals().GetVector("_CharacterLight1Direction")), IsNear(Vec3(0.66f, 0.7f, 0.27f), 0.02f));
}

TEST_F(RenderGlobalsTest, CharacterLightsComeBackAsTheProfileHasThem)
{
    Spawn<RenderManager>()->ActiveProfile()->Medium();
    RunFrames();
    globals->SetTurnOffCharacterLights(true);
    RunFrames();
    // Lights that are turned off publish -100 in all four components.
    EXPECT_EQ(ShaderGlobals().GetVector("_CharacterLight2SpecularColor"), Vec4(-100));
    EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("CHR_FRESNEL_OFF"));

    globals->SetTurnOffCharacterLights(false);
    EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("CHR_FRESNEL_OFF"));
    EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("CHR_LIGHT_WRAP_OFF"));
    // The Medium profile has no character reflections, so turning the lights on again must not
    // switch them on.
    EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("CHR_REFLECTION_OFF"));
}

TEST_F(RenderGlobalsTest, OnlyTheRegisteredOnePutsTheLightsOut)
{
    // The second instance goes without having replaced the first, so its end must leave the
    // multiplier at 1.
    engine::DestroyImmediate(Instantiate("lighting/dusk"));
    EXPECT_EQ(RenderGlobals::Instance(), globals);
    EXPECT_EQ(ShaderGlobals().GetFloat("_LightProbesMultiplier"), 1);

    engine::DestroyImmediate(globals->Object());
    EXPECT_EQ(ShaderGlobals().GetFloat("_LightProbesMultiplier"), 0);
}

}  // namespace
