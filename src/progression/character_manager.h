#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/model/heroes/companion.h"
#include "client/response_error.h"
#include "engine/scene/singleton.h"

/// The heroes and companions that the player owns. Answers are merged into the cached heroes and their cards, so a
/// screen may keep those; a fetch replaces the companions. A callback runs after the merge, and may be empty.
class CharacterManager : public Singleton<CharacterManager> {
public:
    /// The player's standing before a reward.
    struct TeamConfig {
        int OldTeamLevel = 0;
        int OldTeamXp = 0;
        int OldPlayerLeague = 0;
    };

    static constexpr auto KEY_PLAYER_PREFS_SELECTED_CHARACTER = "USER_SELECTED_CHARACTER";

    /// Locked heroes too.
    List<Ptr<Character>>& Characters() { return _characters; }
    List<Ptr<Companion>>& Companions() { return _companions; }
    Ptr<Character> SelectedCharacter() const { return _selectedCharacter; }
    /// Remembered on this device. An id that is no hero's changes nothing.
    void SelectCharacterById(std::string_view characterId);

    Ptr<Character> GetCharacterByID(std::string_view id) const;
    /// The same, whatever the id's case.
    Ptr<Character> FindCharacterById(std::string_view characterId) const;
    Ptr<Character> GetCharacterByClassType(GameplayCommon::ClassTypes classType) const;
    bool HasCharacter(std::string_view id) const { return GetCharacterByID(id) != nullptr; }
    bool IsCharacterUnlocked(std::string_view id) const;

    Ptr<Ability> FindOwnedAbilityById(std::string_view abilityId) const;
    Ptr<Ability> GetAbilityFromCharacterById(std::string_view id) const { return FindOwnedAbilityById(id); }
    Ptr<Companion> FindOwnedCompanionById(std::string_view compId) const;
    Ptr<Companion> GetPlayerCompanionById(std::string_view id) const { return FindOwnedCompanionById(id); }
    /// Those of the hero's selected companions that the player owns.
    List<Ptr<Companion>> GetCharacterCompanions(const Ptr<Character>& character) const;

    // Requests.

    void GetCharacters(Completion<List<Ptr<Character>>> callback);
    void GetCompanions(Completion<List<Ptr<Companion>>> callback);
    /// These send the hero's selection only when it differs from the last snapshot of it.
    void SelectAbilities(const Ptr<Character>& character, Completion<> callback);
    void SelectCompanions(const Ptr<Character>& character, Completion<> callback);
    void SelectSkin(const Ptr<Character>& character, const std::string& skinId, Completion<> callback);
    void LevelUpAbility(const Ptr<Ability>& ability, Completion<> callback);
    void MaxLevelUpAbility(const Ptr<Ability>& ability, Completion<> callback);
    void LevelUpCompanion(const Ptr<Companion>& companion, Completion<> callback);
    void MaxLevelUpCompanion(const Ptr<Companion>& companion, Completion<> callback);
    void EvolveAbility(const Ptr<Ability>& ability, Completion<> callback);
    void EvolveCharacter(const Ptr<Character>& character, Completion<> callback);
    void SocketGem(const Ptr<Character>& character, const std::string& gemId, Completion<> callback);
    void RemoveGem(const Ptr<Character>& character, const std::string& gemId, Completion<> callback);

    // Changes that the server has already made.

    void UpdateCharacter(const Ptr<Character>& updatedCharacter);
    void UnlockCharacterById(std::string_view id);
    /// "jack_recipe_item" unlocks "jack"; other recipes do nothing.
    void UnlockCharacterByRecipe(std::string_view recipeId);
    /// These add dropped duplicates, counted by id. A card that is new starts at level 1, with a badge.
    void UpdateCharactersWithAbilities(const OrderedMap<std::string, int>& abilities);
    void UpdateCompanions(const OrderedMap<std::string, int>& companions);
    /// After a card or a companion was donated.
    void DecrementCardAccumulated(std::string_view id);
    void UpdateUpgradableNotifications();

    // Snapshots, for screens that compare before and after. Each replaces the last one of its kind.

    /// A copied hero shares its cards with the live one: the snapshot tells which cards are new, not what they were.
    void StoreCurrentCharacters();
    const List<Ptr<Character>>& PreviousCharacters() const { return _previousCharacters; }
    Ptr<Ability> GetAbilityFromPreviousCharacterById(std::string_view id) const;
    Ptr<Companion> GetPreviousCompanionById(std::string_view id) const;

    void StoreOldTeamConfig();
    Ptr<TeamConfig> GetPreviousTeamConfig() const { return _oldTeamConfig; }

    /// Another order counts as a change; a hero without a snapshot has none.
    void StoreCurrentSelectedAbilities();
    bool HasSelectedAbilitiesChanged(std::string_view characterId) const;
    void StoreCurrentSelectedCompanions();
    bool HasSelectedCompanionsChanged(const Ptr<Character>& character) const;

private:
    using Selections = OrderedMap<std::string, List<std::string>>;

    void UpdateCharacters(const List<Ptr<Character>>& characters);
    void SelectRememberedCharacter();
    void AddAbility(std::string_view id, int duplicates);
    void AddCompanion(std::string_view id, int duplicates);
    void UpdateAbilityNotifications();
    void UpdateCompanionNotifications();

    /// Completions that merge the answer and then call back.
    auto MergingHero(Completion<> callback);
    auto MergingHeroAndInventory(Completion<> callback);

    List<Ptr<Character>> _characters;
    Ptr<Character> _selectedCharacter;
    List<Ptr<Companion>> _companions;

    List<Ptr<Character>> _previousCharacters;
    List<Ptr<Companion>> _previousCompanions;
    Selections _previousSelectedAbilities;
    Selections _previousSelectedCompanions;
    Ptr<TeamConfig> _oldTeamConfig;
};
