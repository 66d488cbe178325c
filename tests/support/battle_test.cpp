/*
 * Lets tests set up and play real battles by running frames until a wanted state is reached.
 * PrepareForBattles must come first, as it loads the bundles and adds the managers that a battle
 * needs. SetUpBattle then seeds the random sources and creates the battle manager, and StartBattle
 * goes on to the player's first turn. The methods of BattlePlay keep no state: they find the
 * running battle through its manager's instance.
 */
#include "tests/support/battle_test.h"

#include "app/modes/battle_mode.h"
#include "app/setup.h"
#include "base/type.h"
#include "battle/actors/ability_row.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/level_info_list.h"
#include "battle/rules/utility/delays.h"
#include "core/asset_manager.h"
#include "core/random_utility.h"
#include "engine/assets/content_index.h"
#include "engine/scene/random.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"
#include "ui/battle/battle_hud_controller.h"

/// A mode with nothing in it.
class StandInMode : public GameMode {
public:
    Routine OnLoad() override { return {}; }
    Routine OnUnload() override { return {}; }
    void OnReady() override {}
    Routine FadeIn() override { return UncoverScreen(); }
    Routine FadeOut() override { return CoverScreen(); }
};

// The content added in PrepareForBattles names this type in YAML, so it has to be known by its
// name.
REGISTER_TYPE(StandInMode);

namespace {

// With the 0.3 seconds run after each tap, this gives a reveal at least 18 seconds, and ends the
// loop if the veil never goes.
constexpr int MostTapsForAReveal = 60;
constexpr double LongestBattle = 1800;

// The pool alone is not enough: an actor that has become inactive must be found too, so that a
// test can look at the dead.
Ref<ActorController> ActorAt(std::string_view ownerID, int position)
{
    const Ref<ActorFactory> factory = BattleManager::Instance()->Factory();
    ActorFactory::Actors actors = factory->ActorPool();
    actors.AddRange(factory->GetInactiveActorsByOwner(ownerID));
    return actors.Find(
        [=](const auto& actor) { return actor->OwnerID == ownerID && actor->PositionIndex == position; });
}

}  // namespace

Ref<ActorController> BattlePlay::Ally(int position)
{
    return ActorAt(Owners::Player, position);
}

Ref<ActorController> BattlePlay::Foe(int position)
{
    return ActorAt(Owners::Opponent, position);
}

// It is not enough that the player's actor has the turn: it must also have reached the phase for
// actions and have finished any action, or a card would be used in the middle of another.
bool BattlePlay::AwaitPlayersTurn()
{
    return EngineTest::RunUntil([] {
        const Ref<ActorController> actor = ActorController::CurrentTurn();
        return actor && actor->IsPC() && actor->ActionPhase() == ActionPhases::PLAYER_ACTIONS && !actor->InAction();
    });
}

void BattlePlay::Use(const Ref<ActorController>& actor, std::string_view abilityID, const Ref<ActorController>& target)
{
    const Ref<AbilityController> ability = actor->GetAbility(abilityID);
    // This leaves only the helper. The calling test goes on, with the failure recorded.
    ASSERT_TRUE(ability) << actor->ToString() << " has no " << abilityID;

    const Ptr<AbilityUseConfig> config = actor->GetAbilityConfig(ability);
    config->ConsumeMana = false;
    // The target is chosen before the ability is activated, without which the ability would meet
    // whatever target was selected earlier.
    Battle()->SelectNewTarget(target, false);
    actor->ActivateAbility(config, ability);
    // The actor may be gone before its action ends, so the reference is tested first, here and
    // again below.
    EngineTest::RunUntil([actor] { return !actor || !actor->InAction(); });

    // The hand has changed behind the tray's back.
    if (actor && actor->IsPC() && Battle()->BattleHud())
        Battle()->BattleHud()->SwapOutCards(actor->EquippedAbilities(), actor->NextAbilityToEquip());
}

void BattlePlay::KillAll(std::string_view ownerID)
{
    for (const Ref<ActorController>& actor : Battle()->Factory()->GetActorsByOwner(ownerID))
        actor->Kill();
}

bool BattlePlay::PlayOut()
{
    // The lead is the ally at position 0, the default of Ally.
    Ally()->SetAI(true);
    return EngineTest::RunUntil([] { return Battle()->BattleState() == BattleStates::RESULTS; }, LongestBattle);
}

void BattlePlay::CollectChest()
{
    using drive::Driver;
    EngineTest::RunUntil([] { return Battle()->BattleState() == BattleStates::RESULTS; });
    Driver::Tap("Lid");
    Driver::Wait("9.3_TreasureOpening");
    // Ends as soon as the veil can no longer be tapped, which is how the closing of the reveal is
    // noticed.
    for (int taps = 0; taps < MostTapsForAReveal && Driver::IsTappable("Veil"); ++taps) {
        Driver::Tap("Veil");
        Driver::Run(0.3);
    }
}

std::string BattlePlay::DescribeBattle()
{
    // A test can fail before its battle exists, and TearDown calls this after any failure.
    if (!Battle() || !Battle()->Factory())
        return "There is no battle.\n";

    // The index of the wave counts from 0, so the first is printed as wave 1.
    std::string text = fmt::format("{}, {}, wave {}, turn {}, camera {}\n", EnumName(Battle()->BattleState()),
        EnumName(Battle()->BattlePhase()), Battle()->CurrentWaveIndex + 1, Battle()->TurnCount,
        SuperCamManager::PlayingIdle() ? "idle" : "busy");
    // One line for each actor in the pool, with ">" before the one whose turn it is. The ability
    // is named only during an action.
    for (const Ref<ActorController>& actor : Battle()->Factory()->ActorPool()) {
        text += fmt::format("{} {}{} {}: {}/{}, {}, {} {}\n", actor == ActorController::CurrentTurn() ? '>' : ' ',
            actor->OwnerID, actor->PositionIndex, actor->CharacterBase()->ID, actor->Health, actor->MaxHealth,
            EnumName(actor->ActorState()), EnumName(actor->ActionPhase()),
            actor->InAction() ? IdOf(actor->CurrentAbilityUsed()) : "");
    }
    return text;
}

void BattlePlay::PrepareForBattles(const Ref<SceneObject>& host)
{
    for (const char* mode : {"MainMode", "CampaignMode", "EventCampaignMode", "PVPMode"})
        engine::ContentIndex::Add(fmt::format("resources/GameMode/{}.yaml", mode), "StandInMode: {}");

    const Ref<AssetManager> assets = AssetManager::Instance();
    // Counts the loads still under way. The callbacks share ownership of the counter, so it stays
    // valid however late they come.
    const auto loading = New<int>(0);
    for (const char* bundle : {"audio_bundle", "audiostream_bundle", "fx_bundle", "characters_bundle",
             "abilities_bundle", "abilityicons_bundle", "gameplay_bundle"}) {
        // Counted before the load starts, so a callback that came at once could not take the
        // counter below zero.
        ++*loading;
        assets->LoadBundle(bundle, [loading](const std::string&) { --*loading; });
    }
    EngineTest::RunUntil([loading] { return *loading == 0; });

    Setup::fromMenu = true;
    Setup::FTEEnabled = false;
    GameplayUtility::Initialize();
    // A host that already has one of these components keeps it, so none is added twice.
    host->GetOrAddComponent<GameModeManager>();
    host->GetOrAddComponent<LevelInfoList>();
    host->GetOrAddComponent<AudioManager>();
    host->GetOrAddComponent<SuperCamManager>();
}

BattleTest::BattleTest()
{
    Setup::OfflineMode = true;
    PrepareForBattles(Host);
    // Needs the audio manager and its bundles, which the call before has just provided.
    AudioManager::Instance()->LoadAudioBank("battle");
}

void BattleTest::TearDown()
{
    // Described before the base class tears down, while the battle can still be looked at.
    if (HasFailure())
        std::cout << DescribeBattle();
    WindowTest::TearDown();
    Setup::OfflineMode = false;
}

void BattleTest::LoadArena(std::string_view levelID)
{
    // The callback refers to this local, so the method must not return before the scene has
    // loaded.
    bool loaded = false;
    AssetManager::Instance()->LoadScene(LevelInfoList::Instance()->GetLevelAsset(levelID), [&] { loaded = true; });
    RunUntil([&] { return loaded; });
}

void BattleTest::SetUpBattle(const Ptr<BattleModeData>& data, int seed)
{
    // A test may set up several battles in turn. The old one is cleaned up, and its fade has to
    // end before the next is created.
    if (Battle()) {
        Battle()->CleanBattleManager();
        RunUntil([this] { return !Windows->Fading(); });
        RunFrames();
    }

    // Both sources are seeded before anything is built, so that draws made during the setup follow
    // the seed as well as those in play.
    RandomUtility::SetSeed(seed);
    engine::Random::Seed(static_cast<uint32_t>(seed));
    BattleMode::CreateBattleManager();
    Battle()->Init(BattleMode::Configure(data));
}

void BattleTest::StartBattle(const Lineup& lineup, int seed)
{
    SetUpBattle(lineup, seed);
    Battle()->StartBattleIntro();
    AwaitPlayersTurn();
}
