#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/model/heroes/companion.h"
#include "client/response_error.h"
#include "engine/scene/singleton.h"

/// The heroes and companions that the player owns.
class CharacterManager : public Singleton<CharacterManager> {
public:
    void GetCharacters(Completion<List<Ptr<Character>>> done);
    List<Ptr<Character>>& Characters() { return _characters; }

    Ptr<Character> GetCharacterByID(std::string_view id) const;
    /// The same, whatever the id's case.
    Ptr<Character> FindCharacterById(std::string_view characterId) const;
    Ptr<Character> GetCharacterByClassType(GameplayCommon::ClassTypes classType) const;
    bool HasCharacter(std::string_view id) const { return GetCharacterByID(id) != nullptr; }
    Ptr<Ability> GetAbilityFromCharacterById(std::string_view id) const;
    Ptr<Companion> GetPlayerCompanionById(std::string_view id) const;
    Ptr<Character> SelectedCharacter() const;
    void StoreCurrentCharacters();
    void StoreOldTeamConfig();
    void SelectCharacterById(std::string_view id);

    void LevelUpAbility(const Ptr<Ability>& ability, Completion<> callback);
    void MaxLevelUpAbility(const Ptr<Ability>& ability, Completion<> callback);
    void LevelUpCompanion(const Ptr<Companion>& companion, Completion<> callback);
    void MaxLevelUpCompanion(const Ptr<Companion>& companion, Completion<> callback);

    void UnlockCharacterByRecipe(std::string_view recipeId);
    void UpdateCharactersWithAbilities(const OrderedMap<std::string, int>& abilities);
    void UpdateCompanions(const OrderedMap<std::string, int>& companions);
    void UpdateUpgradableNotifications();

private:
    List<Ptr<Character>> _characters;
    List<Ptr<Companion>> _companions;
};
