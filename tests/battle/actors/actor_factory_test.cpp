/*
 * Checks how the factory builds, numbers, looks up, retires and brings back actors, and who is
 * played by the AI. Stage builds a lineup through a battle, while some tests hand placements
 * straight to the factory. An actor moves between the active pool and the inactive list, and
 * lookups by owner depend on its being alive and on its wave.
 */
#include "battle/actors/actor_factory.h"

#include "battle/actors/actor_specifications.h"
#include "battle/actors/classes/character_class_base.h"
#include "battle/flow/character_placement.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/stat_growth.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/companion_data.h"
#include "client/data/tables/battle/family_data.h"
#include "engine/assets/layers.h"
#include "engine/render/renderer.h"
#include "tests/battle/actors/actor_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

class ActorFactoryTest : public ActorTest {
protected:
    // Uses the opponent's slot 1 whatever owner the actor is later built for, so actors built from
    // it one after another share one spot.
    Ptr<CharacterPlacement> Placement(const Ptr<Character>& character)
    {
        const auto placement = New<CharacterPlacement>(1, character, 0);
        placement->SetPositioning(
            Battle()->GetObjectStartPosition("opponent", 1), Battle()->GetObjectSpawnPosition("opponent", 1));
        return placement;
    }

    static Ptr<Character> Fighter(const std::string& id) { return Character::CreateById(id, 1); }
    static Ref<ActorFactory> Factory() { return Battle()->Factory(); }
};

TEST_F(ActorFactoryTest, NumbersActorsOverItsWholeLife)
{
    Stage({"lion", "comp_burr"}, {"enemy_magpie"});
    // Numbers run across both sides in building order: lion 0, comp_burr 1, enemy_magpie 2.
    EXPECT_EQ(Ally(1)->ToString(), "[ID=comp_burr, PI=1, UID=1, Owner=player]");
    EXPECT_EQ(Factory()->GetActorByUniqueID(2), Foe(0));

    const Ref<ActorController> old = Hero();
    Factory()->ClearPool();
    ActorFactory::Actors built;
    // The id "nobody" yields no actor and uses up no number, so the wisp is the one built and gets
    // 3. Numbering goes on after the pool is cleared, so an old number cannot come to mean a new
    // actor.
    Factory()->ConstructActors({Placement(Make<Character>("{id: nobody}")), Placement(Fighter("enemy_wisp"))}, "player",
        [&](const ActorFactory::Actors& actors) { built = actors; });
    ASSERT_EQ(built.Count(), 1);
    EXPECT_EQ(built[0]->UniqueGameID, 3);
    // The cleared actor is destroyed once frames run, and the reference to it then reads as empty.
    RunFrames();
    EXPECT_FALSE(old);
}

TEST_F(ActorFactoryTest, SetsAnActorUpAtItsSpawnPoint)
{
    Stage({"lion"}, {"enemy_magpie"});
    const Ref<ActorController> magpie = Foe(0);
    // The actor hangs under its start position but stands at its spawn position, from where it has
    // yet to enter; hence the INTRO state. It faces the start position across from it.
    EXPECT_EQ(magpie->Object()->Parent(), Battle()->GetObjectStartPosition("opponent", 0));
    EXPECT_THAT(magpie->Object()->Position(), IsNear(Battle()->GetObjectSpawnPosition("opponent", 0)->Position()));
    EXPECT_THAT(magpie->StartLookPosition, IsNear(Battle()->GetObjectStartPosition("player", 0)->Position()));
    EXPECT_EQ(magpie->ActorState(), ActorStates::INTRO);
    EXPECT_TRUE(magpie->ActorClass().Is<GenericClass>());

    const int characterLayer = *engine::LayerNamed("Character");
    EXPECT_EQ(magpie->ActorMeshRenderer()->Object()->Layer(), characterLayer);
    // The mesh is moved to the character layer, but not everything below the actor follows: "Blob"
    // keeps a layer of its own.
    EXPECT_NE(magpie->Object()->FindDescendant("Blob")->Layer(), characterLayer);

    EXPECT_THAT(magpie->AffinityBonusList.Map([](const auto& family) { return family->ID; }),
        ElementsAre("strong_wind", "weak_lightning"));
    EXPECT_EQ(magpie->PropertiesControl()->Count(), 2);
}

TEST_F(ActorFactoryTest, BuildsEveryStarterCharacterReadyToFight)
{
    Stage({"lion"}, {"enemy_magpie", "enemy_wisp"});
    // Goes through the table itself, so a new row is covered without touching this test. Each
    // needs health, at least one card, a camera target and a collider.
    for (const Ptr<CharacterData>& row : Tables()->Characters->Items) {
        SCOPED_TRACE(row->ID);
        const Ref<ActorController> actor = Factory()->ConstructActor(Placement(Fighter(row->ID)), "opponent");
        EXPECT_GT(actor->Health, 0);
        EXPECT_FALSE(actor->EquippedAbilities().IsEmpty());
        EXPECT_TRUE(actor->CamTarget() && actor->ActorCollider());
        // A wave never ends while a body stays.
        EXPECT_TRUE(actor->ActorSpec()->UseDeathFadeOut);
    }
}

TEST_F(ActorFactoryTest, CompanionsGrowByTheirRarity)
{
    Stage({"lion", "comp_burr"}, {"enemy_magpie"});
    const Ref<ActorController> burr = Ally(1);
    burr->CharacterBase()->Level = 5;
    // Stats are worked out when loaded, so a changed level has no effect on them until this call.
    burr->LoadStats();

    const Ptr<StatData> stats = burr->CharacterBase()->GetStatData();
    const int rarity = Tables()->Companions->FindByPK("comp_burr")->Rarity;
    EXPECT_EQ(
        burr->Health, GameplayUtility::CalculateCompanionStatGrowth(stats->HealthBase, stats->HealthMax, rarity, 5));
    // Makes sure the two formulas differ for these numbers; otherwise the check above would pass
    // with the wrong one.
    EXPECT_NE(burr->Health, GameplayUtility::CalculateCharacterStatGrowth(stats->HealthBase, stats->HealthMax, 5));
    EXPECT_EQ(burr->InitialStrength, burr->Strength);
}

TEST_F(ActorFactoryTest, KeepsTheDeadApartFromTheLiving)
{
    Stage({"lion"}, {"enemy_magpie", "enemy_wisp", "enemy_beetle"});
    // Taken before anyone dies, because a lookup by owner and position no longer finds an actor
    // once it is dead.
    const auto [hero, lead, wisp, beetle] = std::tuple(Hero(), Foe(0), Foe(1), Foe(2));

    lead->SetDead(true);
    EXPECT_THAT(Factory()->GetActorsByOwner("opponent"), ElementsAre(wisp, beetle));
    EXPECT_FALSE(Factory()->GetActorByOwnerAndPosition("opponent", 0));

    // The lead is named twice but must be listed once.
    Factory()->RemoveActors({lead, wisp, lead}, false);
    wisp->WaveIndex = 1;
    EXPECT_THAT(Factory()->Inactive(), ElementsAre(lead, wisp));
    // The wisp now belongs to another wave, so the lookup by owner leaves it out although it is
    // still inactive.
    EXPECT_THAT(Factory()->GetInactiveActorsByOwner("opponent"), ElementsAre(lead));
    EXPECT_THAT(Factory()->GetInactiveActorsByOwner("player"), IsEmpty());
    EXPECT_FALSE(lead->ModelContainer->IsActiveSelf());

    Factory()->Reactivate(lead);
    // The beetle never left the pool, so reactivating it must not add it again. The lead returns
    // at the end of the pool, not to its old place.
    Factory()->Reactivate(beetle);
    EXPECT_THAT(Factory()->ActorPool(), ElementsAre(hero, beetle, lead));
    EXPECT_TRUE(lead->ModelContainer->IsActiveSelf());
}

// One kind of fight with the auto-fight setting, and whether each side's lead should then be
// played by the AI.
struct ControlCase {
    FightType Fight;
    bool AutoFight;
    bool PlayerLeadIsAI;
    bool OpponentLeadIsAI;
};

class ActorControlTest : public ActorTest, public testing::WithParamInterface<ControlCase> {};

TEST_P(ActorControlTest, TheAIPlaysWhomNobodyElsePlays)
{
    // Set before Stage, since control is decided while the actors are being set up.
    BattleManager::PlayerAIActive = GetParam().AutoFight;
    Stage({"lion", "comp_burr"}, {"tinman", "comp_tallow"}, GetParam().Fight);
    EXPECT_EQ(Hero()->AIActive(), GetParam().PlayerLeadIsAI);
    EXPECT_EQ(Foe(0)->AIActive(), GetParam().OpponentLeadIsAI);
    // Actors behind the leads are played by the AI in each of these cases.
    EXPECT_TRUE(Ally(1)->AIActive() && Foe(1)->AIActive());
}

// In a normal fight auto-fight decides about the player's lead. In a PvP fight it is ignored and
// both leads stay with their players, while in an asynchronous one the opponent's lead goes to the
// AI.
INSTANTIATE_TEST_SUITE_P(Fights, ActorControlTest,
    testing::Values(ControlCase{FightType::TYPE_NORMAL, false, false, true},
        ControlCase{FightType::TYPE_NORMAL, true, true, true}, ControlCase{FightType::TYPE_PVP, true, false, false},
        ControlCase{FightType::TYPE_PVP_ASYNC, false, false, true}));
