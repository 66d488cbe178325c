/*
 * Turns each action on a hero, card or companion into one request and hands the answer to the
 * caller. Evolutions go through `AfterEvolution`, which updates the cached inventory first; the
 * other answers are passed on without being applied here. Putting in a gem and taking it out share
 * one private method that differs only in the path.
 */
#include "client/services/character_service.h"

#include "client/services/service.h"
#include "progression/inventory_manager.h"

namespace QEL::Client::Service {
namespace {

// The answer holds both the hero and the inventory. The inventory is stored here, and `Select`
// passes only the hero on, so the caller never sees the rest.
auto AfterEvolution(CharacterService::HeroCompletion done)
{
    return After<EvolveResponse>(
        [](const Ptr<EvolveResponse>& answer) { InventoryManager::Instance()->UpdateInventory(answer->Inventory); },
        Select(&EvolveResponse::Character, std::move(done)));
}

}  // namespace

void CharacterService::GetCharactersAndCompanions(Completion<Ptr<CharacterWrapper>> done)
{
    At("/user/characters")->Get(done);
}

void CharacterService::GetCompanions(CompanionsCompletion done)
{
    At("/user/companions")->Get(done);
}

void CharacterService::SelectAbilities(const Ptr<Character>& character, Completion<> done)
{
    At("/character/ability/select")
        ->Body(SelectAbilitiesRequest{character->ID, character->SelectedAsKnown()})
        ->Post(done);
}

void CharacterService::SelectCompanions(const Ptr<Character>& character, Completion<> done)
{
    // The selection is read from the hero's record at the time of the call, so the record must be
    // changed before this is called.
    const SelectCompanionsRequest request{character->ID, character->SelectedCompanions};
    At("/character/companions/select")->Body(request)->Post(done);
}

void CharacterService::SelectSkin(const Ptr<Character>& character, const std::string& skinId, HeroCompletion done)
{
    At("/character/skin/select")->Body(SelectSkinRequest{character->ID, skinId})->Post(done);
}

void CharacterService::LevelUpAbility(const Ptr<Ability>& ability, bool maxLevelUp, HeroCompletion done)
{
    At("/character/ability/level-up")->Body(AbilityUpdate{ability->Id, maxLevelUp})->Post(done);
}

void CharacterService::LevelUpCompanion(const Ptr<Companion>& companion, bool maxLevelUp, CompanionsCompletion done)
{
    At("/companion/level-up")->Body(CompanionUpdate{companion->ID, maxLevelUp})->Post(done);
}

void CharacterService::MaxLevelUpCompanion(const Ptr<Companion>& companion, CompanionsCompletion done)
{
    // `Max` stays false in this body; it is the path that asks for the highest level.
    At("/companion/level-up-max")->Body(CompanionUpdate{companion->ID})->Post(done);
}

void CharacterService::EvolveAbility(const Ptr<Ability>& ability, HeroCompletion done)
{
    // Evolving reuses the record for levelling up, with `Max` left at false.
    At("/character/ability/evolve")->Body(AbilityUpdate{ability->Id})->Post(AfterEvolution(done));
}

void CharacterService::EvolveCharacter(const Ptr<Character>& character, HeroCompletion done)
{
    At("/character/evolve")->Body(CharacterUpdate{character->ID})->Post(AfterEvolution(done));
}

void CharacterService::SocketGem(const Ptr<Character>& character, const std::string& gemId, SocketCompletion done)
{
    ToggleSocket(character, gemId, true, done);
}

void CharacterService::RemoveGem(const Ptr<Character>& character, const std::string& gemId, SocketCompletion done)
{
    ToggleSocket(character, gemId, false, done);
}

// Nothing is stored here, unlike after an evolution: the callback receives both the hero and the
// inventory.
void CharacterService::ToggleSocket(
    const Ptr<Character>& character, const std::string& gemId, bool socket, SocketCompletion done)
{
    // The type needs its namespace, because inside this class the bare name `SocketGem` finds the
    // method.
    At(socket ? "/character/gem/socket" : "/character/gem/remove")
        ->Body(Service::SocketGem{character->ID, gemId})
        ->Post(done);
}

}  // namespace QEL::Client::Service
