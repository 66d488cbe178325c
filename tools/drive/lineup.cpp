/*
 * Draws a battle from a seed and turns its character ids into the data that a battle mode starts
 * with. `Random` takes its ids from the game's tables, so a seed stands for the same battle only
 * while those tables keep their rows and order. `ToModeData` builds the characters anew at each
 * call, and throws on an unknown id.
 */
#include "tools/drive/lineup.h"

#include "app/modes/battle_mode.h"
#include "base/text.h"
#include "client/data/tables/battle/hazard_data.h"

#include <random>

namespace drive {
namespace {

constexpr char Arena[] = "Lantern_Wood_merged";
constexpr char CompanionPrefix[] = "comp_";
constexpr char EnemyPrefix[] = "enemy_";

bool IsHero(const std::string& id)
{
    // A hero is whatever has neither prefix, so a new kind of character with a prefix of its own
    // would be drawn as a lead.
    return !id.starts_with(CompanionPrefix) && !id.starts_with(EnemyPrefix);
}

Ptr<Character> Build(const std::string& id, int level)
{
    const Ptr<Character> character = Character::CreateCharacter(id, level);
    if (!character)
        throw base::Error("There is no character " + id);
    return IsHero(id) ? Character::PopulateCharacterAbilities(character) : Character::PopulateEnemyAbilities(character);
}

BattleMode::Characters Build(const Lineup::Team& team, int level)
{
    return team.Map([level](const std::string& id) { return Build(id, level); });
}

}  // namespace

Lineup Lineup::Random(int seed)
{
    std::mt19937 dice(static_cast<unsigned>(seed));
    // Both ends are included: `roll(1, 3)` adds 0, 1 or 2 to 1. The plain remainder gives the same
    // numbers with each standard library, which `std::uniform_int_distribution` does not promise.
    const auto roll
        = [&](int low, int high) { return low + static_cast<int>(dice() % static_cast<unsigned>(high - low + 1)); };
    const Team everyone = Tables()->Characters->Items.Map([](const auto& row) { return row->ID; });
    // The list must not be empty, or the remainder would be taken by zero.
    const auto pick = [&](const Team& ids) { return ids[roll(0, ids.Count() - 1)]; };
    const auto named = [&](std::string_view prefix) {
        return everyone.FindAll([prefix](const std::string& id) { return id.starts_with(prefix); });
    };

    Lineup lineup;
    // Braces evaluate from left to right, so the draws keep their order. Both companions may be
    // the same one.
    lineup.Player = {pick(everyone.FindAll(IsHero)), pick(named(CompanionPrefix)), pick(named(CompanionPrefix))};
    lineup.Waves = List<Team>(static_cast<size_t>(roll(1, 3)));
    for (Team& wave : lineup.Waves) {
        for (int left = roll(1, BattleWave::ENEMIES_PER_WAVE); left > 0; --left)
            wave.Add(pick(named(EnemyPrefix)));
    }
    lineup.PlayerLevel = roll(1, 25);
    lineup.OpponentLevel = lineup.PlayerLevel + roll(0, 5);
    if (const Team hazards = Tables()->Hazards->Items.Map([](const auto& row) { return row->ID; });
        !hazards.IsEmpty() && roll(0, 1))
        lineup.Hazards = {pick(hazards)};
    return lineup;
}

Ptr<BattleModeData> Lineup::ToModeData() const
{
    const auto data = New<BattleModeData>();
    data->LevelID = Arena;
    data->FightType = Type;
    data->HazardIDs = Hazards;
    data->Companions = Build(Player, PlayerLevel);
    data->QuickStartOverrideCharacter = data->Companions.TakeAt(0);
    data->Waves = Waves.Map([this](const Team& wave) { return BattleWave{Build(wave, OpponentLevel)}; });
    return data;
}

std::string Lineup::ToString() const
{
    const auto waves = Waves.Map([](const Team& wave) { return base::Join(wave, ", "); });
    return fmt::format("{} at level {} against {} at level {}; hazards: {}", base::Join(Player, ", "), PlayerLevel,
        base::Join(waves, " / "), OpponentLevel, base::Join(Hazards, ", "));
}

}  // namespace drive
