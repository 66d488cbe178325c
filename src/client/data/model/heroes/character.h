#pragma once

#include <optional>

#include "client/data/model/heroes/ability.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/battle/evolution_data.h"
#include "client/data/tables/store/gem_data.h"

namespace QEL::Client::Model {

class Companion;

/// A hero that the player owns, or anyone that the client builds for a battle or a preview.
class Character : public base::Object {
public:
    static void Describe(base::Type<Character>& type);

    /// A record without cards; none for an id without a row. The other builders pass a none through.
    static Ptr<Character> CreateCharacter(std::string_view id, int level);
    /// Adds the base and initial cards at level 1, in deck order.
    static Ptr<Character> PopulateCharacterAbilities(Ptr<Character> character);
    /// Adds the base card and up to eight initial ones, at the levels that suit the character's.
    static Ptr<Character> PopulateEnemyAbilities(Ptr<Character> character);
    static Ptr<Character> CreateById(std::string_view id, int level);
    /// Sets or clears the card's upgrade badge.
    static void StoreUpgradableAbilityNotification(const Ptr<Ability>& ability);

    Character() = default;
    explicit Character(const Ptr<Character>& source) { CopyCharacter(source); }

    /// Takes over all but `AffinityType` and `SelectedCompanions`. Cards that are here already keep their identity.
    void CopyCharacter(const Ptr<Character>& source);
    /// The same with a newer record from the server, which also sets the cards' badges.
    void Update(const Ptr<Character>& source);
    /// Changes nothing: a hero's level follows the player's.
    void Update(int /*level*/, int /*xp*/) {}
    void AddSelectedCard(const Ptr<AbilityData>& row, int level);

    bool Unlocked() const;
    void SetUnlocked(bool unlocked) { SpecialCharacterUnlocked = unlocked; }

    Ptr<CharacterData> GetCharacterData() const;
    Ptr<EvolutionData> GetEvolutionData() const;
    Ptr<StatData> GetStatData() const;
    List<Ptr<GemData>> GetEquippedGems() const;
    int GetTotalEquippedGemsAsCommon() const;
    int GetGemValueByStatDataType(StatDataType statDataType) const;
    static int GetGemValueByStatDataType(StatDataType statDataType, const List<Ptr<GemData>>& equippedGems);
    /// At the player's level, not at `Level`.
    int GetMaxHealth() const;

    Ptr<Ability> GetAbilityFromId(std::string_view id) const;
    /// Skips the ids that the character lacks.
    List<Ptr<Ability>> GetAbilitiesFromIds(const List<std::string>& ids) const;
    /// New level-1 cards of the talents up to `TalentLevel`.
    const List<Ptr<Ability>>& GetUnlockedTalentAbilities();

    std::string ID;
    std::string PlayerId;  ///< The server's record id, or "opponent".
    SafeInt Level;
    std::string Evolution;
    SafeInt XP;
    GameplayCommon::AffinityTypes AffinityType = {};
    List<Ptr<Ability>> Abilities;
    List<std::string> Selected;  ///< The cards taken into battle.
    /// `Selected`, or none while the server's record of the hero has had no such list (which it may take otherwise
    /// than an empty one) and none has been chosen.
    std::optional<List<std::string>> SelectedAsKnown() const;
    List<std::string> SelectedCompanions;
    List<std::string> Gems;
    List<std::string> AvailableSkins;
    std::string SelectedSkin;
    SafeInt TalentLevel;
    SafeInt TalentXp;
    SafeInt RainbowUsedHealth;  ///< Lost so far in Zudazov Ariv.
    bool SpecialCharacterUnlocked = false;

private:
    void SetSelectedAsKnown(const std::optional<List<std::string>>& ids);
    void AfterRead();

    /// Whether the record just read held the list of chosen cards.
    bool _selectedHeard = false;
    bool _selectedMissing = false;

    /// Says whether the card was new to this character.
    bool MergeCard(const Ptr<Ability>& card);

    List<Ptr<Ability>> _unlockedTalents;
};

/// The answer that lists the player's heroes and companions.
struct CharacterWrapper {
    static void Describe(base::Type<CharacterWrapper>& type);

    List<Ptr<Character>> Characters;
    List<Ptr<Companion>> Companions;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::Character;
using QEL::Client::Model::CharacterWrapper;
