#include "progression/character_manager.h"

#include "base/not_built.h"
#include "base/text.h"

Ptr<Character> CharacterManager::GetCharacterByID(std::string_view id) const
{
    return _characters.Find([id](const auto& hero) { return hero->ID == id; });
}

Ptr<Character> CharacterManager::FindCharacterById(std::string_view characterId) const
{
    return GetCharacterByID(base::ToLower(characterId));
}

Ptr<Character> CharacterManager::GetCharacterByClassType(GameplayCommon::ClassTypes classType) const
{
    // A hero's id is the name of its class.
    return FindCharacterById(EnumName(classType));
}

Ptr<Ability> CharacterManager::GetAbilityFromCharacterById(std::string_view id) const
{
    for (const auto& hero : _characters) {
        if (const auto card = hero->GetAbilityFromId(id))
            return card;
    }
    return {};
}

Ptr<Companion> CharacterManager::GetPlayerCompanionById(std::string_view id) const
{
    return _companions.Find([id](const auto& companion) { return companion->ID == id; });
}

void CharacterManager::SelectCharacterById(std::string_view id)
{
    NOT_BUILT();
}

void CharacterManager::LevelUpAbility(const Ptr<Ability>& ability, Completion<> callback)
{
    NOT_BUILT();
    callback({});
}

void CharacterManager::MaxLevelUpAbility(const Ptr<Ability>& ability, Completion<> callback)
{
    NOT_BUILT();
    callback({});
}

void CharacterManager::LevelUpCompanion(const Ptr<Companion>& companion, Completion<> callback)
{
    NOT_BUILT();
    callback({});
}

void CharacterManager::MaxLevelUpCompanion(const Ptr<Companion>& companion, Completion<> callback)
{
    NOT_BUILT();
    callback({});
}

void CharacterManager::UnlockCharacterByRecipe(std::string_view recipeId)
{
    NOT_BUILT();
}

void CharacterManager::UpdateCharactersWithAbilities(const OrderedMap<std::string, int>& abilities)
{
    NOT_BUILT();
}

void CharacterManager::UpdateCompanions(const OrderedMap<std::string, int>& companions)
{
    NOT_BUILT();
}

void CharacterManager::UpdateUpgradableNotifications()
{
    NOT_BUILT();
}

void CharacterManager::GetCharacters(Completion<List<Ptr<Character>>> done)
{
    NOT_BUILT();
    done(nullptr, {});
}

Ptr<Character> CharacterManager::SelectedCharacter() const
{
    NOT_BUILT();
    return {};
}

void CharacterManager::StoreCurrentCharacters()
{
    NOT_BUILT();
}

void CharacterManager::StoreOldTeamConfig()
{
    NOT_BUILT();
}
