#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_factory.h"
#include "client/data/constants/template_paths.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/lens_flare.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "fx/core/fx_manager.h"
#include "fx/util/shift_position.h"
#include "fx/util/shift_root.h"
#include "fx/util/shift_scale.h"
#include "presentation/camera/super_cam_controller.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/render/lights/character_point_light_controller.h"
#include "presentation/render/lights/environment_point_light_controller.h"
#include "presentation/render/player_gfx_level.h"
#include "presentation/render/render_globals.h"
#include "presentation/render/render_manager.h"
#include "tests/support/campaign_battle_test.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/widgets/enemy_ui_controller.h"

namespace {

namespace CM = ConstantsManager::CM;

/// The most that a card's move did to the screen, frame by frame, while it played in a real battle.
struct Seen {
    /// The most particles drawn at once.
    int Particles = 0;
    float SceneDimmed = 0;
    float InterfaceDimmed = 0;
    float Vignette = 0;
    float VignetteThirdLayer = 0;
    float InterfaceBloom = 0;
    float InterfaceVignette = 0;
    float MasterMix = 0;
    float Distortion = 0;
    float Light = 0;
    float FigureLight = 0;
    float Flare = 0;
    float SlowestTime = 1;
    /// The flare while the flash is at its height, and the flash (or its afterglow) while the flare is: each drowns
    /// the other.
    float FlareInTheFlash = 0;
    float FlashInTheFlare = 0;
    /// Seconds into the move: when the first blow took a foe's health, and when the flash was at its height.
    float FirstBlowAt = -1;
    float FlashAt = -1;
    /// In pixels, while the flare is bright: how near its core came to a foe's health bar.
    float FlareFromBars = 1e9f;
    /// Across the picture, from 0 at its left edge to 1 at its right: where the caster's left side comes nearest the
    /// edge, and where the middle of a foe comes nearest the other (the boxes of some foes hold more than they show).
    float CasterFrom = 1;
    float FoesTo = 0;
};

class SpecialEffectsJourney : public CampaignBattleTest {
protected:
    /// A new player who has been given the lead's special, in the first battle of the campaign.
    void EnterBattleAtLevel(int graphicsLevel)
    {
        StartInHub();
        OnServer([](sandbox::Call& call) {
            call.Me().Grant("dizuzir_thousandmoths", 1);
            call.Me().Hero(base::Json("dizuzir")).Edit("sel_abilities").Add(base::Json("dizuzir_thousandmoths"));
        });
        Restart();
        WaitForMode(GameModeType::MainMode);
        SetGraphicsLevel(graphicsLevel);
        EnterBattle();
    }

    static void SetGraphicsLevel(int level)
    {
        PlayerGFXLevel::SetCurrentPlayerGFXLevel(level);
        PlayerGFXLevel::Apply();
        RunFrames(2);
    }

    static float Across(Vec3 point) { return SuperCamManager::MainCamera()->Cam()->WorldToViewportPoint(point).x; }
    /// Where the figure reaches across the picture, in its rest pose.
    static std::pair<float, float> Across(const Ref<ActorController>& actor)
    {
        std::pair<float, float> across{1, 0};
        for (const auto& part : actor->Object()->GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Bounds box = part->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point(corner & 1 ? box.Max().x : box.Min().x, corner & 2 ? box.Max().y : box.Min().y,
                    corner & 4 ? box.Max().z : box.Min().z);
                const float x = Across(point);
                across = {std::min(across.first, x), std::max(across.second, x)};
            }
        }
        return across;
    }

    /// What is drawn: a system that the detail rules out may go on without its renderer.
    static int ParticlesDrawn()
    {
        int particles = 0;
        for (const Ref<ParticleSystem>& system : engine::FindComponents<ParticleSystem>()) {
            const auto renderer = system->GetComponent<engine::ParticleRenderer>();
            particles += renderer && renderer->IsEnabled() ? system->ParticleCount() : 0;
        }
        return particles;
    }

    /// The most that the dimmers, vignettes, bloom, distortion and lights have come to.
    static void MostOfTheMixersAndLights(Seen& seen)
    {
        const Ref<RenderGlobals> globals = RenderGlobals::Instance();
        const auto most = [](float& into, float value) { into = std::max(into, value); };
        most(seen.SceneDimmed, globals->GlobalVertexLightMixer.overrideMix[0]);
        most(seen.InterfaceDimmed, globals->UIVertexLightMixer.overrideMix[0]);
        most(seen.Vignette, globals->VignetteMixer.overrideMix[0]);
        most(seen.VignetteThirdLayer, globals->VignetteMixer.overrideMix[2]);
        most(seen.InterfaceBloom, globals->UIBloomMixer.overrideMix[0]);
        most(seen.InterfaceVignette, globals->UIVignetteMixer.overrideMix[0]);
        most(seen.MasterMix, globals->UIEffectsMasterMix);
        most(seen.Distortion, globals->DistortionMixer.overrideMix[0]);
        for (const auto& light : engine::FindComponents<EnvironmentPointLightController>())
            most(seen.Light, light->currentIntensity);
        for (const auto& light : engine::FindComponents<CharacterPointLightController>())
            most(seen.FigureLight, light->currentIntensity);
    }

    /// In pixels, how near the core of a bright flare lies to a standing foe's health bar.
    static float BrightFlareFromBars()
    {
        float nearest = 1e9f;
        for (const Ref<engine::LensFlare>& lens : engine::FindComponents<engine::LensFlare>()) {
            if (!lens->IsEnabled() || lens->Brightness * lens->Scale <= 0.5f)
                continue;
            const Vec3 core = SuperCamManager::MainCamera()->Cam()->WorldToScreenPoint(lens->Object()->Position());
            for (const Ref<ActorController>& foe : {Foe(0), Foe(1), Foe(2)}) {
                const Ref<UI::EnemyUIController> bar
                    = foe && !foe->Dead() ? BattleManager::Instance()->GetActorDisplay(foe) : nullptr;
                if (!bar || !bar->HealthBar || !bar->HealthBar->IsActiveInHierarchy())
                    continue;
                const engine::Rect box = engine::ScreenRectOf(bar->HealthBar);
                const float dx = std::max({box.x - core.x, 0.f, core.x - box.Max().x});
                const float dy = std::max({box.y - core.y, 0.f, core.y - box.Max().y});
                nearest = std::min(nearest, std::hypot(dx, dy));
            }
        }
        return nearest;
    }

    /// The lead plays one of its cards, for no mana, and the effects of the move are watched until it is over.
    static Seen Play(std::string_view card, std::string_view shot = {})
    {
        // On the lead's turn, against foes who are all there to take it.
        AwaitPlayersTurn();
        for (int foe = 0; foe < 3; ++foe) {
            if (Foe(foe) && !Foe(foe)->Dead())
                Foe(foe)->DebugSetHealth(Foe(foe)->MaxHealth);
        }
        const Ref<ActorController> lead = Ally();
        const Ref<AbilityController> ability = lead->GetAbility(card);
        EXPECT_TRUE(ability) << lead->ToString() << " has no " << card;
        if (!ability)
            return {};
        const Ptr<AbilityUseConfig> config = lead->GetAbilityConfig(ability);
        config->ConsumeMana = false;
        lead->ActivateAbility(config, ability);

        Seen seen;
        int frame = 0;
        float flashMost = 0;
        const float started = engine::Time::Now();
        RunUntil([&] {
            const Ref<RenderGlobals> globals = RenderGlobals::Instance();
            const auto most = [](float& into, float value) { into = std::max(into, value); };
            seen.Particles = std::max(seen.Particles, ParticlesDrawn());
            MostOfTheMixersAndLights(seen);
            float flare = 0;
            for (const Ref<engine::LensFlare>& lens : engine::FindComponents<engine::LensFlare>())
                flare = std::max(flare, lens->IsEnabled() ? lens->Brightness * lens->Scale : 0);
            most(seen.Flare, flare);
            const float flash = globals->UIEffectsMasterMix
                * std::max(globals->UIBloomMixer.overrideMix[0], globals->UIBloomMixer.overrideMix[2]);
            if (flash > 0.5f)
                most(seen.FlareInTheFlash, flare);
            if (flare > 0.5f)
                most(seen.FlashInTheFlare, flash);
            const float now = engine::Time::Now() - started;
            if (flash > flashMost) {
                flashMost = flash;
                seen.FlashAt = now;
            }
            for (const Ref<ActorController>& foe : {Foe(0), Foe(1), Foe(2)}) {
                if (seen.FirstBlowAt < 0 && foe && foe->Health < foe->MaxHealth)
                    seen.FirstBlowAt = now;
            }
            seen.FlareFromBars = std::min(seen.FlareFromBars, BrightFlareFromBars());
            seen.CasterFrom = std::min(seen.CasterFrom, Across(lead).first);
            for (const Ref<ActorController>& foe : {Foe(0), Foe(1), Foe(2)}) {
                if (foe && !foe->Dead())
                    most(seen.FoesTo, std::max(Across(foe->Object()->Position()), Across(foe->ActorTopPosition())));
            }
            seen.SlowestTime = std::min(seen.SlowestTime, engine::Time::Scale());
            if (!shot.empty() && ++frame % 4 == 0)
                Snapshot(fmt::format("{}_{:02}", shot, frame));
            return !lead->InAction();
        });
        return seen;
    }
};

TEST_F(SpecialEffectsJourney, ASpecialDimsTheArenaAndFlashesAndTheLowestGraphicsLevelThinsItsParticles)
{
    EnterBattleAtLevel(5);
    ASSERT_EQ(RenderManager::particleDetail, RenderManager::ParticleDetail::PARTICLEDETAIL_HIGH);
    const Seen highest = Play("dizuzir_thousandmoths", "special_highest");
    EXPECT_GT(highest.SceneDimmed, 0.8f);
    EXPECT_GT(highest.InterfaceDimmed, 0.5f);
    EXPECT_GT(highest.Vignette, 0.9f);
    EXPECT_GT(highest.InterfaceBloom, 0.9f);
    EXPECT_GT(highest.InterfaceVignette, 0.9f);
    EXPECT_GT(highest.MasterMix, 0.9f);
    EXPECT_GT(highest.Light, 0.5f);
    EXPECT_GT(highest.FigureLight, 0.5f);
    EXPECT_GT(highest.Flare, 0.5f);
    EXPECT_LT(highest.FlareInTheFlash, 0.2f) << "The flare waits for the flash to clear";
    EXPECT_LT(highest.FlashInTheFlare, 0.2f) << "and the afterglow for the flare to die.";
    // The moths fall out of the sky: the flash goes off as the first of them lands, and the flare keeps off the bars.
    EXPECT_GT(highest.FirstBlowAt, 0);
    EXPECT_NEAR(highest.FlashAt, highest.FirstBlowAt, 0.15f) << "The flash meets the first blow.";
    EXPECT_GT(highest.FlareFromBars, 60) << "The flare bursts clear of the foes' health bars.";
    EXPECT_EQ(highest.SlowestTime, 1);
    // The shot draws in on the caster and the foes, and leaves none of them half out of the picture.
    EXPECT_GE(highest.CasterFrom, 0.02f);
    EXPECT_LE(highest.FoesTo, 0.94f);

    // Nothing that a special or a blow wrote is left on the screen once it is over.
    RunFor(1);
    const Ref<RenderGlobals> globals = RenderGlobals::Instance();
    for (const RenderGlobals::PostEffectsMixer* mixer : {&globals->VignetteMixer, &globals->UIBloomMixer,
             &globals->UIVignetteMixer, &globals->BloomMixer, &globals->DistortionMixer})
        EXPECT_LT(std::ranges::max(mixer->overrideMix), 0.05f) << mixer->name;
    EXPECT_LT(std::ranges::max(globals->GlobalVertexLightMixer.overrideMix), 0.05f);
    EXPECT_LT(std::ranges::max(globals->UIVertexLightMixer.overrideMix), 0.05f);
    EXPECT_LT(globals->UIEffectsMasterMix, 0.05f);

    // The lowest level leaves out the dust and the debris, and the post effects and the flare with them.
    SetGraphicsLevel(0);
    ASSERT_EQ(RenderManager::particleDetail, RenderManager::ParticleDetail::PARTICLEDETAIL_LOW);
    const Seen lowest = Play("dizuzir_thousandmoths", "special_lowest");
    EXPECT_LT(lowest.Particles, highest.Particles * 2 / 3);
    EXPECT_GT(lowest.Particles, 0);
    EXPECT_GT(lowest.SceneDimmed, 0.8f);
    EXPECT_LT(lowest.Vignette, 0.05f);
    EXPECT_EQ(lowest.Flare, 0);
}

// No card of ours hides the interface (a special only dims it), but a card may be marked to: the HUD and the foes' bars
// make way while it plays, and come back when it is over.
TEST_F(SpecialEffectsJourney, ACardMarkedToHideTheInterfaceGivesItBackWhenItIsOver)
{
    EnterBattleAtLevel(5);
    AwaitPlayersTurn();
    const Ref<AbilityController> ability = Ally()->GetAbility("dizuzir_thousandmoths");
    ASSERT_TRUE(ability);
    ability->HideHUD = true;
    // The foes outlive the special, whatever the turns before it have done to them: a wave that ends keeps the HUD
    // away.
    for (const Ref<ActorController>& foe : Battle()->Factory()->GetActorsByOwner(BattleManager::OPPONENT_TAG)) {
        foe->MaxHealth = 10000;
        foe->Health = 10000;
    }
    const Ptr<AbilityUseConfig> config = Ally()->GetAbilityConfig(ability);
    config->ConsumeMana = false;
    Ally()->ActivateAbility(config, ability);
    const Ref<UI::BattleHudController> hud = BattleManager::Instance()->BattleHud();
    const Ref<UI::EnemyUIController> bar = BattleManager::Instance()->GetActorDisplay(Foe(0));
    ASSERT_TRUE(hud && bar);
    bool hidden = false;
    ASSERT_TRUE(RunUntil([&] {
        hidden |= !hud->HudVisible() && bar->CanvasGroup->Alpha == 0;
        return !Ally()->InAction();
    }));
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(hud->HudVisible());
    EXPECT_EQ(bar->CanvasGroup->Alpha, 1);
}

TEST_F(SpecialEffectsJourney, AFinishingBlowSlowsTimeAndClosesInHard)
{
    EnterBattleAtLevel(5);
    const Seen blow = Play("dizuzir_snuffout", "finisher");
    EXPECT_LT(blow.SlowestTime, 0.4f);
    EXPECT_GT(blow.VignetteThirdLayer, 0.9f);
    EXPECT_GT(blow.Distortion, 0.9f);
    RunFor(1);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(SpecialEffectsJourney, TheSpeedAndAutoPlayButtonsAnswerWithStars)
{
    StartInHub();
    EnterBattle();
    const auto rush = Get<ParticleSystem>("Rush");
    Tap("SpeedButton");
    RunFrames(3);
    Snapshot("speed_rush");
    EXPECT_GT(rush->ParticleCount(), 0);
    RunFor(1);
    EXPECT_FALSE(rush->Object()->IsActiveSelf()) << "hidden once its stars are gone";
    Tap("SpeedButton");
    RunFrames(2);
    EXPECT_GT(rush->ParticleCount(), 0);

    const auto gather = Get<ParticleSystem>("Gather");
    Tap("AutoPlayButton");
    EXPECT_GT(gather->ParticleCount(), 0);
    RunFrames();
    Snapshot("auto_gather");
    RunFor(0.5);
    for (const engine::Particle& star : gather->Particles())
        EXPECT_LT(glm::length(star.Position), 1) << "drawn into the middle of the button";
}

TEST_F(SpecialEffectsJourney, ARevivedHerosLightRisesAndALevelUpIsThrownUpTheScreen)
{
    StartInHub();
    EXPECT_GT(ShiftRoot::RootScale, 0) << "the main canvas measures the screen-space shifts";
    EnterBattle();

    const Ref<FX> revive
        = FXManager::Instance()->LoadFX("ec_revive_default", Ally()->Object(), AssetStorage::TEMPORARY);
    revive->Play();
    RunFor(0.2);
    const Ref<ShiftPosition> rise = engine::FindComponent<ShiftPosition>();
    ASSERT_TRUE(rise);
    const float start = rise->Object()->LocalPosition().y;
    RunFor(0.8);
    EXPECT_GT(rise->Object()->LocalPosition().y, start + 0.8f);
    EXPECT_GT(rise->GetComponent<ShiftScale>()->Object()->LocalScale().x, 1);
    RunFor(1);

    WindowsManager::Instance()->OpenWindow(CM::PLAYER_LEVEL_UP_TEMPLATE, UILayer::POPUP);
    RunUntil([] { return engine::FindComponent<ShiftPosition>() != nullptr; });
    const Ref<ShiftPosition> thrown = engine::FindComponent<ShiftPosition>();
    const Vec3 from = thrown->Object()->Position();
    float risen = 0;
    int frame = 0;
    RunUntil([&] {
        if (++frame == 8)
            Snapshot("level_up");
        if (thrown)
            risen = (thrown->Object()->Position().y - from.y) * ShiftRoot::RootScale;
        return !thrown;
    });
    // A shift stops a frame short of its end.
    EXPECT_THAT(risen, testing::AllOf(testing::Gt(60), testing::Le(90.5f))) << "canvas pixels";
}

}  // namespace
