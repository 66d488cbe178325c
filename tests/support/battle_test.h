#pragma once

#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "tests/support/window_test.h"
#include "tools/drive/lineup.h"

using drive::Lineup;

/// What the fixtures of battles share: looking at the running battle, and playing it.
class BattlePlay {
public:
    static Ref<BattleManager> Battle() { return BattleManager::Instance(); }
    /// By position, in the current wave, alive or dead.
    static Ref<ActorController> Ally(int position = 0);
    static Ref<ActorController> Foe(int position = 0);

    /// Runs until the player's lead waits for a card.
    static bool AwaitPlayersTurn();
    /// Has an actor use one of its abilities as if it were in its hand, for no mana, and runs until that is over.
    /// Do it while the lead waits for a card; the lead's own use ends its turn.
    static void Use(
        const Ref<ActorController>& actor, std::string_view abilityID, const Ref<ActorController>& target = {});
    /// Kills the living opponents, or the player's whole side.
    static void KillAll(std::string_view ownerID);
    /// Hands the lead to the AI, and runs until the battle has its result.
    static bool PlayOut();
    /// After a victory with drops: taps the chest, and then the reveal until that has closed.
    static void CollectChest();

    /// Where the battle stands, for a test that fails.
    static std::string DescribeBattle();

protected:
    /// Adds what start-up adds after a login, and stand-ins for the modes that a battle leads to.
    static void PrepareForBattles(const Ref<SceneObject>& host);
};

/// A real battle with its HUD, camera, sound and effects, without a server and, unless asked for, without an arena:
///
///     StartBattle({.Player = {"lion", "comp_burr"}, .Waves = {{"enemy_magpie", "enemy_wisp"}}});
///     Use(Ally(), "lion_boathook", Foe(1));
class BattleTest : public WindowTest, public BattlePlay {
public:
    /// The scenery, for pictures. It must come before the battle.
    void LoadArena(std::string_view levelID = "Lantern_Wood_merged");

    /// Builds the actors and the HUD; nothing moves yet. It ends any battle before it, and seeds both random sources.
    void SetUpBattle(const Lineup& lineup = {}, int seed = 1) { SetUpBattle(lineup.ToModeData(), seed); }
    void SetUpBattle(const Ptr<BattleModeData>& data, int seed = 1);
    /// The same, and runs the intro and whoever is faster, until the lead waits for a card.
    void StartBattle(const Lineup& lineup = {}, int seed = 1);

protected:
    BattleTest();
    void TearDown() override;
};
