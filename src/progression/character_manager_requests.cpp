#include "app/setup.h"
#include "base/keep.h"
#include "client/services/character_service.h"
#include "client/services/service.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"

namespace {

using QEL::Client::Service::After;
using QEL::Client::Service::Complete;
using QEL::Client::Service::SocketGemResponse;

auto Service()
{
    return ClientManager::Instance()->CharacterService();
}

auto MergingCompanion(const Ptr<Companion>& companion, Completion<> callback)
{
    const auto merge = [companion](const Ptr<CompanionWrapper>& answer) {
        if (const auto updated = answer->Companions.Find([&](const auto& other) { return other->ID == companion->ID; }))
            companion->Update(updated);
    };
    return After<CompanionWrapper>(merge, std::move(callback));
}

}  // namespace

auto CharacterManager::MergingHero(Completion<> callback)
{
    return After<Character>(Keep(this, &CharacterManager::UpdateCharacter), std::move(callback));
}

auto CharacterManager::MergingHeroAndInventory(Completion<> callback)
{
    const auto merge = Keep(this, [this](const Ptr<SocketGemResponse>& answer) {
        UpdateCharacter(answer->Character);
        InventoryManager::Instance()->UpdateInventory(answer->Inventory);
    });
    return After<SocketGemResponse>(merge, std::move(callback));
}

void CharacterManager::GetCharacters(Completion<List<Ptr<Character>>> callback)
{
    Service()->GetCharactersAndCompanions(Keep(this, [=, this](Ptr<ResponseError> error, Ptr<CharacterWrapper> roster) {
        if (!roster)
            return Complete(callback, error ? error : ResponseError::ParsingError(), {});
        const bool isFirstLoad = _characters.IsEmpty() || _companions.IsEmpty();
        UpdateCharacters(roster->Characters);
        _companions = roster->Companions;
        Complete(callback, nullptr, _characters);
        if (isFirstLoad)
            UpdateUpgradableNotifications();
    }));
}

void CharacterManager::GetCompanions(Completion<List<Ptr<Companion>>> callback)
{
    Service()->GetCompanions(Keep(this, [=, this](Ptr<ResponseError> error, Ptr<CompanionWrapper> roster) {
        if (!roster)
            return Complete(callback, error ? error : ResponseError::ParsingError(), {});
        _companions = roster->Companions;
        Complete(callback, nullptr, _companions);
    }));
}

void CharacterManager::SelectAbilities(const Ptr<Character>& character, Completion<> callback)
{
    if (Setup::LoadAutomation || !HasSelectedAbilitiesChanged(character->ID))
        return Complete(callback, nullptr);
    Service()->SelectAbilities(character, callback);
}

void CharacterManager::SelectCompanions(const Ptr<Character>& character, Completion<> callback)
{
    if (Setup::LoadAutomation || Setup::LoadQuickStart || !HasSelectedCompanionsChanged(character))
        return Complete(callback, nullptr);
    Service()->SelectCompanions(character, callback);
}

void CharacterManager::SelectSkin(const Ptr<Character>& character, const std::string& skinId, Completion<> callback)
{
    Service()->SelectSkin(character, skinId, MergingHero(callback));
}

void CharacterManager::LevelUpAbility(const Ptr<Ability>& ability, Completion<> callback)
{
    Service()->LevelUpAbility(ability, false, MergingHero(callback));
}

void CharacterManager::MaxLevelUpAbility(const Ptr<Ability>& ability, Completion<> callback)
{
    Service()->LevelUpAbility(ability, true, MergingHero(callback));
}

void CharacterManager::LevelUpCompanion(const Ptr<Companion>& companion, Completion<> callback)
{
    Service()->LevelUpCompanion(companion, false, MergingCompanion(companion, callback));
}

void CharacterManager::MaxLevelUpCompanion(const Ptr<Companion>& companion, Completion<> callback)
{
    Service()->LevelUpCompanion(companion, true, MergingCompanion(companion, callback));
}

void CharacterManager::EvolveAbility(const Ptr<Ability>& ability, Completion<> callback)
{
    Service()->EvolveAbility(ability, MergingHero(callback));
}

void CharacterManager::EvolveCharacter(const Ptr<Character>& character, Completion<> callback)
{
    Service()->EvolveCharacter(character, MergingHero(callback));
}

void CharacterManager::SocketGem(const Ptr<Character>& character, const std::string& gemId, Completion<> callback)
{
    Service()->SocketGem(character, gemId, MergingHeroAndInventory(callback));
}

void CharacterManager::RemoveGem(const Ptr<Character>& character, const std::string& gemId, Completion<> callback)
{
    Service()->RemoveGem(character, gemId, MergingHeroAndInventory(callback));
}
