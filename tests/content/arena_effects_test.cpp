/*
 * Plays battles in three arenas and checks when entrances, fires, tolls, lanterns and gusts start,
 * how many play and when they end. Begin sets up the arena, graphics detail and battle and starts
 * the intro; the tests then run frames until something is seen or a time limit passes. Effects are
 * recognised by the names of scene objects, and flames by the colours of their live particles.
 * Snapshots are taken on the way at moments when an effect is well under way.
 */
#include "app/setup.h"
#include "battle/actors/actor_specifications.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/campaign_data.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/actor/actor_cinematic_manager.h"
#include "fx/core/fx_base.h"
#include "fx/props/fx_prop_animation.h"
#include "fx/props/fx_prop_manager.h"
#include "presentation/render/render_profile_manager.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "tests/support/battle_test.h"
#include "ui/battle/callouts/callout_controller.h"
#include "ui/battle/popups/revive_popup_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

/// The figures' entrances and the arenas' own effects, in battles on the real scenery with the real figures.
class ArenaEffects : public BattleTest {
protected:
    /// At that environment detail of the graphics profile.
    void Begin(const std::string& arena, const Lineup& lineup, std::string detail, bool tutorial = false,
        std::string_view card = {})
    {
        Setup::mainGame = true;  // As after a login, which the arena's looping effects play by.
        LoadArena(arena);
        // The detail reaches the battle through a server profile, so the profile has to be in
        // place before SetUpBattle runs.
        const Ref<RenderProfileManager> profiles = Spawn<RenderProfileManager>();
        profiles->ServerProfile = New<RenderProfile>();
        profiles->ServerProfile->enviro_detail = std::move(detail);
        const Ptr<BattleModeData> data = lineup.ToModeData();
        data->LevelID = arena;
        // The card goes to the quick-start character, the one who leads the player's side in these
        // battles.
        if (!card.empty())
            data->QuickStartOverrideCharacter->AddSelectedCard(Tables()->Abilities->FindByPK(card), 1);
        if (tutorial) {
            // Chapter 0 is what marks the battle as the tutorial.
            data->SelectedCampaign = New<CampaignData>();
            data->SelectedCampaign->Chapter = 0;
        }
        SetUpBattle(data);
        // Kept for OfferRevives, which needs the lead and so can be called only after Begin.
        _data = data;
        RunFrames(2);  // The arena's action sets join the battle, as the game lets them before the intro.
        Battle()->StartBattleIntro();
        RunFrames(2);
    }

    /// As where a server can sell a revive, with the lead as the player's chosen hero: the battle's reports name it.
    void OfferRevives() const
    {
        Setup::OfflineMode = false;
        // The offer counts the potions and prices them.
        Spawn<InventoryManager>()->UpdateInventory(New<Inventory>());
        Spawn<ProductsManager>();
        // The lead has to be among the characters before it can be selected by id.
        CharacterManager::Instance()->Characters().Add(_data->QuickStartOverrideCharacter);
        CharacterManager::Instance()->SelectCharacterById(_data->QuickStartOverrideCharacter->ID);
    }

    // Counts effects whose object has exactly this name, so two braziers with the same effect give
    // 2.
    static int Playing(std::string_view effect)
    {
        return engine::FindComponents<FXBase>()
            .FindAll([effect](const Ref<FXBase>& fx) { return fx->Object()->Name() == effect; })
            .Count();
    }
    /// Runs until the effect plays, for at most a few seconds.
    static bool Plays(std::string_view effect)
    {
        // Returns at once if the effect already plays; it does not ask for a new start.
        return RunUntil([effect] { return Playing(effect) > 0; }, 6);
    }

    /// The colour of each live particle of the systems whose name begins so, as the particle material draws it: its own
    /// colour through the three rows of its renderer's hue shift.
    static List<Vec3> Drawn(std::string_view name)
    {
        // Systems without an enabled renderer are skipped, since their particles are alive but not
        // seen. The name is matched by its beginning, so several systems can add to one list.
        List<Vec3> colours;
        for (const Ref<engine::ParticleSystem>& system : engine::FindComponents<engine::ParticleSystem>()) {
            const auto renderer = system->GetComponent<engine::ParticleRenderer>();
            if (!system->Object()->Name().starts_with(name) || !renderer || !renderer->IsEnabled())
                continue;
            const Ptr<engine::Material> material = renderer->SharedMaterial();
            // The three vectors become the columns of the matrix, and a colour multiplied from the
            // left gives its dot product with each. A red vector of (0, 0, 1), for example, makes
            // the drawn red equal to the particle's blue.
            const glm::mat3 shift(Vec3(material->GetVector("_HueShiftRed")),
                Vec3(material->GetVector("_HueShiftGreen")), Vec3(material->GetVector("_HueShiftBlue")));
            for (const engine::Particle& particle : system->Particles())
                colours.Add(Vec3(system->ColorOf(particle).ToVec4()) * shift);
        }
        return colours;
    }
    /// Most of the colours lean that way: blue over red for a cold flame, red over blue for a warm one.
    static bool MostlyCold(const List<Vec3>& colours, bool cold = true)
    {
        // At least three quarters must lean the asked way: of 8 colours 6 are enough (24 >= 24), 5
        // are not. An empty list gives false either way, so a flame that is out passes neither
        // check. Equal red and blue count as warm.
        const int leaning = colours.Count([cold](Vec3 colour) { return (colour.b > colour.r) == cold; });
        return !colours.IsEmpty() && leaning * 4 >= colours.Count() * 3;
    }

    static void EachFrameFor(double seconds, const std::function<void()>& look)
    {
        // The end is fixed on the engine's clock before the first frame. The look comes after each
        // frame, so a state that lasts one frame is still caught.
        for (const double end = engine::Time::Now() + seconds; engine::Time::Now() < end;) {
            RunFrames();
            look();
        }
    }

    static bool IsShown(const Ref<ActorController>& actor) { return actor->ActorMeshRenderer()->IsEnabled(); }
    // A sequence counts as filming as long as an object of its name is in the scene.
    static bool Filming(std::string_view sequence) { return SceneObject::Find(sequence) != nullptr; }
    static bool CinematicPlaying() { return ActorCinematicManager::Instance()->IsCinematicPlaying(); }
    static bool WaveBannerShown()
    {
        return engine::FindComponents<UI::CalloutController>().Any([](const Ref<UI::CalloutController>& callout) {
            return callout->Object()->Name().starts_with("WaveStart");
        });
    }

private:
    // The data of the battle that Begin last set up.
    Ptr<BattleModeData> _data;
};

// Follows one wave from the hero's entrance through the Regent's to his fall. The braziers' fire
// goes through three stages: the common cold fire, a short warm kindling, and the high cold roar
// that lasts as long as his wave.
TEST_F(ArenaEffects, TheHeroEntersFirstThenTheRegentWakesTheKeepsFiresForHisWave)
{
    Begin("Unlit_Keep_merged", {.Player = {"tinman"}, .Waves = {{"enemy_regent", "enemy_snuffling"}, {"enemy_beetle"}}},
        "High");
    // Two braziers, so the effects that belong to them are expected in twos throughout this test.
    EXPECT_EQ(Playing("ec_keep_coldfire_default"), 2);
    EXPECT_TRUE(IsShown(Ally()) && Filming("s_intro_hero_tall"));
    EXPECT_FALSE(IsShown(Foe(0))) << "The Regent waits for his turn.";
    EXPECT_TRUE(IsShown(Foe(1)));
    EXPECT_TRUE(Plays("ec_keep_welcome_default"));
    // Waits for more than six particles, so that the share of cold colours is not judged on the
    // first few sparks.
    ASSERT_TRUE(RunUntil([] { return Drawn("Flames").Count() > 6; }, 1));
    EXPECT_TRUE(MostlyCold(Drawn("Flames"))) << "The braziers burn the common fire, turned cold by a hue shift.";
    RunFor(0.5);
    Snapshot("arena_keep_hero");

    ASSERT_TRUE(RunUntil([] { return IsShown(Foe(0)); }, 4));
    EXPECT_TRUE(Filming("s_intro_boss"));
    EXPECT_TRUE(Plays("ec_keep_roar_default"));
    EXPECT_EQ(Playing("ec_keep_roar_default"), 2);
    ASSERT_TRUE(RunUntil([] { return !Drawn("Kindle").IsEmpty(); }, 1));
    // The false asks for the opposite lean, red over blue.
    EXPECT_TRUE(MostlyCold(Drawn("Kindle"), false)) << "As he wakes them, his fires catch warm for a breath.";
    RunFor(0.2);
    Snapshot("arena_keep_kindle");
    ASSERT_TRUE(RunUntil([] { return Drawn("Roar").Count() > 10; }, 2));
    EXPECT_TRUE(MostlyCold(Drawn("Roar"))) << "Then his cold takes them.";
    RunFor(0.4);
    Snapshot("arena_keep_regent");
    // The snapshots above fall within the entrance: the film must still be running here and be
    // over by the player's turn.
    EXPECT_TRUE(CinematicPlaying());

    ASSERT_TRUE(AwaitPlayersTurn());
    EXPECT_FALSE(CinematicPlaying());
    EXPECT_EQ(Playing("ec_keep_roar_default"), 2) << "The fires burn high for as long as his wave lasts.";
    // Across the turn of their loops: neither fire goes out to be lit anew, and the warm breath does not come back.
    int roar = 1000, flames = 1000, kindle = 0;
    // The minima start far above any expected count and the maximum at zero, so a single bad frame
    // is enough to fail the checks below. Looking just at the end would miss a short gap where the
    // loop turns.
    EachFrameFor(2.5, [&] {
        roar = std::min(roar, Drawn("Roar").Count());
        flames = std::min(flames, Drawn("Flames").Count());
        kindle = std::max(kindle, Drawn("Kindle").Count());
    });
    EXPECT_GE(roar, 20);
    EXPECT_GE(flames, 6);
    EXPECT_EQ(kindle, 0);
    // A follower's fall makes the braziers answer, though the Regent still stands and the wave
    // goes on.
    Foe(1)->Kill();
    EXPECT_TRUE(Plays("ec_keep_brazier_default"));
    EXPECT_EQ(Playing("ec_keep_brazier_default"), 2);
    RunFor(0.15);
    Snapshot("arena_keep_fall");

    KillAll(BattleManager::OPPONENT_TAG);
    EXPECT_TRUE(Plays("ec_keep_gust_default"));
    EXPECT_EQ(Battle()->CurrentWaveIndex, 1);
    EXPECT_FALSE(SceneObject::Find("Roar")) << "The Regent's fires die down with his wave, and their flames with them.";
    // The two common fires outlast the Regent's and are still there for the second wave.
    EXPECT_EQ(Playing("ec_keep_coldfire_default"), 2);
    RunFor(0.6);
    Snapshot("arena_keep_gust");
}

// The boss comes with the second wave here, so his entrance has to fit with the gust and the
// wave's banner.
TEST_F(ArenaEffects, OnTheMereTheBossEntersWithHisWaveOnAGustAndTheWaterAnswersHisToll)
{
    Begin("Drowned_Mere_merged", {.Player = {"lion"}, .Waves = {{"enemy_wisp"}, {"enemy_bellwarden", "enemy_wisp"}}},
        "Medium");
    EXPECT_TRUE(Filming("s_intro_hero_tall"));
    EXPECT_TRUE(Plays("ec_mere_welcome_default"));
    RunFor(0.6);
    Snapshot("arena_mere_hero");
    ASSERT_TRUE(AwaitPlayersTurn());
    EXPECT_EQ(Playing("ec_mere_gust_default"), 0) << "No gust before anyone has fallen.";
    // Across the turn of their loop the lights over the water never all go out at once.
    int lights = 1000;
    // The same kind of sampling as for the Keep's fires: the lowest count over 4.5 seconds shows
    // whether the lights ever go out together.
    EachFrameFor(4.5, [&] { lights = std::min(lights, Drawn("Lights").Count()); });
    EXPECT_GE(lights, 5);

    KillAll(BattleManager::OPPONENT_TAG);
    EXPECT_TRUE(Plays("ec_mere_lantern_default"));
    // Between the waves there may be no first foe, or one not yet set up, so both are checked
    // before the test goes on to his entrance.
    ASSERT_TRUE(RunUntil([] { return Battle()->CurrentWaveIndex == 1 && Foe(0) && Foe(0)->ActorSpec(); }, 10));
    ASSERT_TRUE(RunUntil(CinematicPlaying, 2));
    EXPECT_TRUE(IsShown(Ally()));
    EXPECT_FALSE(Filming("s_intro_hero_tall")) << "Her entrance is for the first wave.";
    EXPECT_TRUE(Plays("ec_mere_toll_default"));
    RunFor(0.3);
    Snapshot("arena_mere_toll");
    EXPECT_TRUE(Plays("ec_mere_gust_default"));
    RunFor(0.8);
    Snapshot("arena_mere_gust");

    // The wave's banner would fall across his face as the camera holds it.
    bool bannerDuringEntrance = false;
    // The flag gathers what was seen in any step before the film's end. A banner that appears once
    // the film is over does not count, as CinematicPlaying is then false.
    ASSERT_TRUE(RunUntil(
        [&] {
            bannerDuringEntrance |= CinematicPlaying() && WaveBannerShown();
            return !CinematicPlaying();
        },
        8));
    EXPECT_FALSE(bannerDuringEntrance) << "The banner waits for the Bell Warden's entrance.";
    // The banner must still come after the entrance: held back, not dropped.
    EXPECT_TRUE(RunUntil(WaveBannerShown, 2));
    RunFor(0.4);
    Snapshot("arena_mere_banner");
}

// On low detail the hero gets no filmed entrance, but the boss keeps his, as his toll belongs to
// it.
TEST_F(ArenaEffects, OnLowDetailTheHeroRunsInAndTheBellWardenStillRingsHimselfIn)
{
    Begin("Lantern_Wood_merged",
        {.Player = {"dizuzir"}, .Waves = {{"enemy_bellwarden", "enemy_snuffling"}, {"enemy_magpie"}}}, "Low");
    EXPECT_TRUE(IsShown(Foe(0)) && Filming("s_intro_boss"));
    EXPECT_TRUE(Plays("ec_wood_toll_default"));
    ASSERT_TRUE(AwaitPlayersTurn());
    Foe(1)->Kill();
    EXPECT_TRUE(Plays("ec_wood_lantern_default"));
    // One fall lights four lanterns in this arena.
    EXPECT_EQ(Playing("ec_wood_lantern_default"), 4);

    KillAll(BattleManager::OPPONENT_TAG);
    EXPECT_TRUE(Plays("ec_wood_gust_default"));
    EXPECT_FALSE(CinematicPlaying()) << "Sefa's entrance is not for this arena's slow devices, nor the second wave.";
    RunFor(0.6);
    Snapshot("arena_wood_gust");
}

/// An arena and its gust, which comes in with a later wave once someone has fallen.
class ArenaGusts : public ArenaEffects, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The next wave's gust depends on someone having fallen, and here both a foe and the lead have.
// The revive must not be taken for the arrival of a wave.
TEST_P(ArenaGusts, ARevivedLeadFightsOnWithoutOneAndTheNextWaveStillBringsOne)
{
    const auto [arena, gust] = GetParam();
    Begin(arena, {.Player = {"dizuzir"}, .Waves = {{"enemy_snuffling", "enemy_magpie"}, {"enemy_beetle"}}}, "Low");
    ASSERT_TRUE(AwaitPlayersTurn());
    // Has to be set up before the lead falls, or no revive is offered.
    OfferRevives();
    Foe(1)->Kill();
    ASSERT_TRUE(AwaitPlayersTurn());

    // The lead falls in the middle of the first wave and is revived: the same wave fights on.
    Ally()->Kill();
    ASSERT_TRUE(RunUntil([] { return engine::FindComponent<UI::RevivePopupController>() != nullptr; }, 10));
    // The popup is closed and the revive called directly, so the test does without the purchase.
    // Waiting for the popup first makes sure the battle has reached the point where it offers one.
    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    Battle()->RevivePlayer();
    bool gusted = false;
    // Watches up to the return of the fight, and the loop after it for two seconds more, so that a
    // late gust is noticed too.
    ASSERT_TRUE(RunUntil(
        [&] {
            gusted |= Playing(gust) > 0;
            return Battle()->BattlePhase() == BattlePhases::FIGHT;
        },
        10));
    EachFrameFor(2, [&] { gusted |= Playing(gust) > 0; });
    EXPECT_FALSE(gusted) << "The fight resumes after the revive, and no later wave comes in.";
    EXPECT_EQ(Battle()->CurrentWaveIndex, 0);

    ASSERT_TRUE(AwaitPlayersTurn());
    KillAll(BattleManager::OPPONENT_TAG);
    ASSERT_TRUE(RunUntil([] { return Battle()->CurrentWaveIndex == 1; }, 10));
    // Also guards the checks above: were the effect's name wrong, they would pass without proof,
    // but this one would fail.
    EXPECT_TRUE(Plays(gust)) << "The second wave still comes in on one.";
}

// The lead falls right after the last foe, so the wave is won but the next one has to wait for the
// revive.
TEST_P(ArenaGusts, ALeadRevivedAfterFallingWithTheLastFoeMeetsTheNextWaveInOne)
{
    const auto [arena, gust] = GetParam();
    Begin(arena, {.Player = {"dizuzir"}, .Waves = {{"enemy_snuffling"}, {"enemy_beetle"}}}, "Low");
    ASSERT_TRUE(AwaitPlayersTurn());
    OfferRevives();

    // No turn comes between the revive and the next wave: the revived lead has won the first.
    KillAll(BattleManager::OPPONENT_TAG);
    Ally()->Kill();
    ASSERT_TRUE(RunUntil([] { return engine::FindComponent<UI::RevivePopupController>() != nullptr; }, 10));
    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    Battle()->RevivePlayer();
    bool early = false;
    // The gust is looked for before the wave index, so one that plays as the index turns to 1
    // would already count as early.
    ASSERT_TRUE(RunUntil(
        [&] {
            early |= Playing(gust) > 0;
            return Battle()->CurrentWaveIndex == 1;
        },
        10));
    EXPECT_FALSE(early) << "The revived lead stands on an empty field, and no wave has come in yet.";
    EXPECT_TRUE(Plays(gust)) << "The second wave comes in on one, as after any fall.";
    EXPECT_EQ(Battle()->BattlePhase(), BattlePhases::FIGHT);
    RunFor(0.6);
    // The arena is part of the name, so the three runs do not write over each other's picture.
    Snapshot(std::string(arena) + "_gust_after_revive");
}

// Two tests for three arenas make six runs. Each arena is paired with the gust of its own name, as
// the effects differ between arenas.
INSTANTIATE_TEST_SUITE_P(Arenas, ArenaGusts,
    testing::Values(std::pair("Lantern_Wood_merged", "ec_wood_gust_default"),
        std::pair("Drowned_Mere_merged", "ec_mere_gust_default"),
        std::pair("Unlit_Keep_merged", "ec_keep_gust_default")));

// The tutorial films Sefa's entrance even on low detail, where the same hero in the same arena
// otherwise runs in without one.
TEST_F(ArenaEffects, TheTutorialOpensOnSefasEntrance)
{
    Begin("Lantern_Wood_merged", {.Player = {"dizuzir"}, .Waves = {{"enemy_snuffling"}}}, "Low", true);
    EXPECT_TRUE(CinematicPlaying() && Filming("s_intro_hero"));
    // The film needs its own move in place of the usual intro.
    EXPECT_TRUE(Ally()->ActorAnimControl->HasMoveOverride("intro"));
    EXPECT_TRUE(Plays("m_dizuzir_entrance"));
}

// Drops the anchor twice and follows it from the strike to its removal. The second round shows
// that the first left nothing behind that hinders a new one.
TEST_F(ArenaEffects, MarensAnchorStaysWhereItStruckAndSinksOutOfSight)
{
    Begin("Drowned_Mere_merged", {.Player = {"lion"}, .Waves = {{"enemy_beetle", "enemy_wisp"}}}, "Low", false,
        "lion_dropanchor");
    ASSERT_TRUE(AwaitPlayersTurn());
    const Ref<ActorController> victim = Foe(0);
    // Searches anew at each call, so it gives null once the anchor is gone and finds the new one
    // in the second round.
    const auto anchor = [] { return SceneObject::Find("prop_dropanchor"); };
    for (int drop = 0; drop < 2; ++drop) {
        SCOPED_TRACE(drop);
        // Restores full health before each strike, so that the victim lives through both and the
        // wave does not end.
        victim->DebugSetHealth(victim->MaxHealth);
        Use(Ally(), "lion_dropanchor", victim);
        ASSERT_TRUE(RunUntil([&] { return anchor() != nullptr; }, 2)) << "The anchor stays where it struck.";
        RunFor(0.3);
        EXPECT_TRUE(anchor()->GetComponent<FXPropAnimation>());
        EXPECT_TRUE(FXPropManager::Instance()->PropList.Contains("dropanchor"));
        // On the ground, in front of the victim, between it and Maren.
        const Vec3 at = anchor()->Position();
        const Vec3 feet = victim->Object()->Position();
        EXPECT_NEAR(at.y, 0, 0.01);
        // Heights are left out of this measure. The anchor has to stand between 0.8 and 1.0 from
        // the victim's feet.
        EXPECT_NEAR(engine::Distance(Vec3(at.x, 0, at.z), Vec3(feet.x, 0, feet.z)), 0.9, 0.1);
        // The distance alone would also allow a place behind the victim; being nearer to Maren
        // rules that out.
        EXPECT_LT(
            engine::Distance(at, Ally()->Object()->Position()), engine::Distance(feet, Ally()->Object()->Position()));
        if (drop == 0) {
            Snapshot("arena_mere_anchor");
            // With the 0.3 seconds above, this picture is taken about two seconds after the anchor
            // was found.
            RunFor(1.7);
            Snapshot("arena_mere_anchor_sinking");
        }

        ASSERT_TRUE(RunUntil([&] { return !anchor(); }, 4)) << "It is gone when it has sunk.";
        EXPECT_TRUE(FXPropManager::Instance()->PropList.Count() == 0);
        // Inactive objects are searched as well, so an anchor that is merely hidden would fail the
        // test.
        EXPECT_FALSE(engine::FindComponent<FXPropAnimation>(engine::IncludeInactive));
        // The card can be used again only on the player's next turn.
        ASSERT_TRUE(AwaitPlayersTurn());
    }
}

// The same arena and detail as in the Regent's test, but another boss: his toll plays, and the
// fires, of which the Regent wakes two, stay at none.
TEST_F(ArenaEffects, InTheKeepTheBellWardensTollShakesTheDoorAndWakesNoFire)
{
    Begin("Unlit_Keep_merged", {.Player = {"jack"}, .Waves = {{"enemy_bellwarden", "enemy_gloomhound"}}}, "High");
    EXPECT_TRUE(Plays("ec_keep_toll_default"));
    RunFor(0.2);
    Snapshot("arena_keep_toll");
    EXPECT_EQ(Playing("ec_keep_roar_default"), 0) << "Only the Regent wakes his fires.";
}

}  // namespace
