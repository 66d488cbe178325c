/*
 * Sets up a small battle in which a test can try one effect at a time and foresee its numbers. The
 * constructor strips the cards and evens out the actors; Learn then writes an effect and a card
 * into the tables and gives the card to the hero, and Aim or Land turns the effect into an output
 * against a target. NextRollIs and DrawsUsedBy work on the shared random generator by setting its
 * seed, so they override any seed set before.
 */
#include "tests/battle/rules/duel_test.h"

#include "app/modes/game_mode_manager.h"
#include "battle/actors/actor_factory.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/data/tables/battle/character_data.h"
#include "core/random_utility.h"

namespace {

void MakePlain(const Ref<ActorController>& actor)
{
    actor->Health = actor->MaxHealth = 1000;
    actor->Strength = actor->InitialStrength = actor->Defense = actor->InitialDefense = 100;
    actor->Evasion = actor->Luck = 0;
    actor->PropertiesControl()->RemoveAllProperties();

    // These are set on the character's row, not on the actor, so they hold for whoever reads that
    // row.
    CharacterData& row = *GameplayUtility::GetCharacterRow(actor);
    row.AffinityType = {};
    row.ElementStrengths = row.ElementWeaknesses = row.ElementNull = row.ElementDrain = {};
    row.AilmentNull = row.AilmentWeakness = {};
}

// The range is wide so that two draws of a sequence seldom match, which DrawsUsedBy needs in order
// to find its place.
int DrawWideNumber()
{
    return RandomUtility::RandRange_Deterministic(0, 1'000'000);
}

}  // namespace

DuelTest::DuelTest()
{
    // Without cards of their own, so that no starter card's trigger joins in.
    for (const char* id : {"tinman", "enemy_magpie", "enemy_wisp", "enemy_beetle"})
        SetRow("characters", fmt::format("{{id: {}, hidden_abils: [], initial_abils: []}}", id));
    // The rows above must be in place before the battle creates its actors.
    SetUpBattle({.Player = {"tinman"}, .Waves = {{"enemy_magpie", "enemy_wisp", "enemy_beetle"}}});
    GameModeManager::Instance()->CurrentModeType = GameModeManager::GameModeType::BattleMode;
    for (const auto& actor : Battle()->Factory()->ActorPool())
        MakePlain(actor);
    Hero = Ally();
    Enemy = Foe();
}

Ref<AbilityController> DuelTest::Give(const Ref<ActorController>& actor, const std::string& cardID)
{
    const auto ability = AbilityController::LoadAbility(actor, Make<Ability>("{level: 1, id: " + cardID + "}"));
    ability->RegisterForEvents(Battle());
    for (const auto& effect : ability->PropertyControllers)
        effect->RegisterForEvents(Battle());
    actor->AbilityControllers.Add(ability);
    return ability;
}

Ptr<PropertyController> DuelTest::Learn(const std::string& id, const std::string& effectColumns,
    const std::string& settings, const std::string& cardColumns)
{
    Cards.Effect(id, effectColumns);
    Cards.Card(id, fmt::format("PropertyControllers: [{{ID: {}, {}}}]", id, settings), cardColumns);
    // Give loads the card by its ID, so both rows have to be written first. The card has a single
    // effect, hence the front one.
    return Give(Hero, id)->PropertyControllers.front();
}

void DuelTest::Mark(const Ref<ActorController>& actor, const std::string& familyClass)
{
    SetRow("families", fmt::format("{{id: test_{0}, class: {0}}}", familyClass));
    // The hero is the source of the mark whoever receives it, and the hit is forced so that the
    // mark cannot miss.
    const auto effect
        = Learn("mark_" + familyClass, "ptyp: BUFF, tid: none, base_pow: 1, dur: -1, fam: test_" + familyClass);
    Aim(effect, actor, true)->Activate();
}

Ptr<OutputData> DuelTest::Aim(const Ptr<PropertyController>& effect, const Ref<ActorController>& target, bool forceHit)
{
    return New<OutputData>(effect, effect->GetSourceActor(), target, 100, forceHit);
}

Ptr<OutputData> DuelTest::Land(const Ptr<PropertyController>& effect, const Ref<ActorController>& target)
{
    const auto output = Aim(effect, target);
    output->Activate();
    return output;
}

// Tries seeds from 1 upwards until the first draw matches, so the roll must be one that a draw
// from 0 to 100 can give. It holds only for the very next draw, and only if that uses the same
// range.
void DuelTest::NextRollIs(int roll)
{
    int seed = 0;
    do {
        RandomUtility::SetSeed(++seed);
    } while (RandomUtility::RandRange_Deterministic(0, 100) != roll);
    // The trial used up the draw, so the seed is set again to bring it back.
    RandomUtility::SetSeed(seed);
}

// Replays the sequence to find where the action left it: if the action draws twice, next is the
// third number, and the replay passes two others before meeting it, so the answer is 2.
int DuelTest::DrawsUsedBy(const std::function<void()>& action)
{
    RandomUtility::SetSeed(1);
    action();
    const int next = DrawWideNumber();

    RandomUtility::SetSeed(1);
    int used = 0;
    while (DrawWideNumber() != next)
        ++used;
    return used;
}
