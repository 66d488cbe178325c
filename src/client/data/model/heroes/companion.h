#pragma once

#include "client/data/model/heroes/ability.h"
#include "client/data/tables/battle/companion_data.h"

namespace QEL::Client::Model {

class Character;

/// A companion as a card. It caches its health and its might; `Refresh` renews them.
class Companion : public base::Object, public ICard {
public:
    static void Describe(base::Type<Companion>& type);
    static Ptr<Companion> ValueOf(const Ptr<CompanionData>& companionData, int level);
    static Ptr<Companion> ValueOf(const Ptr<CharacterData>& characterData, int level);
    static Ptr<Companion> CreateCompanionFromCharacter(const Ptr<Character>& character, int level);
    /// The companion as a character, with all its cards at level 1.
    static Ptr<Character> CreateCompanionCharacter(const Ptr<Companion>& companion);

    Companion() = default;
    explicit Companion(const Ptr<Companion>& source) { CopyCompanion(source); }

    void CopyCompanion(const Ptr<Companion>& source);
    /// Takes over a newer record of the same companion, and keeps its upgrade badge true.
    void Update(const Ptr<Companion>& source);
    void Refresh();

    Ptr<CompanionData> GetCompanionData() const;
    Ptr<CharacterData> GetCharacterData() const;
    /// Along the heroes' curve; -1 without statistics.
    int GetCompanionHealth() const;
    /// The same, cached.
    int GetHealth() const;
    /// New cards at the companion's level. The list starts with the base ability.
    Ptr<Ability> GetCompanionBaseAbility() const;
    List<Ptr<Ability>> GetCompanionAbilities() const;
    Ptr<ICard> GetICard() { return this; }

    std::string LocalizedName() const override;
    std::string LocalizedDescription() const override;
    std::string Class() const override;
    int Rarity() const override;
    int ManaCost() const override { return -1; }
    int Power() const override { return _might; }
    std::string TargetType() const override;
    GameplayCommon::AffinityTypes AffinityType() const override;
    int GetPowerForNextLevel() const override { return _nextLevelMight; }
    int GetPowerForPreviousLevel() const override { return _previousLevelMight; }
    /// Never 0.
    int GetRequiredDuplicatesForRarity(int targetLevel) const override;
    int MaxLevel() const override;
    bool IsUnlocked() const override;
    bool IsNew() const override;
    bool IsHidden() const override { return false; }
    ICardType GetCardType() const override { return ICardType::COMPANION; }
    std::string IconPath() const override;
    std::string CardFramePath() const override { return {}; }
    std::string CardRingPath() const override { return {}; }
    std::string ButtonFramePath() const override { return "UI/CommonIcons/Card/card_button_frame_companion"; }
    std::string PowerIconPath() const override { return "UI/CommonIcons/Stats/icon_stat_might"; }
    int PowerInlineIconPath() const override { return InlineMightIcon; }
    void RemoveNewNotification() override;
    int UpgradeEssenceCost(int targetLevel) const override;
    int UpgradeXpReceived(int targetLevel) const override;
    List<Ptr<Gamedata::PropertyData>> GetRelativePropertyData() const override;
    Ptr<AbilityData> GetRelativeAbilitydata() const override { return {}; }
    void LevelUp(LevelUpCallback callback) override;
    void LevelUpAll(LevelUpCallback callback) override;
    void UpdateInfo() override { Refresh(); }

    std::string ID;
    SafeInt Level = 1;
    int Accumulated = 0;

private:
    static constexpr int InlineMightIcon = 3;
    static constexpr int UnknownHealth = -1;

    std::string CardId() const override { return ID; }
    int CardLevel() const override { return Level; }
    int CardAccumulated() const override { return Accumulated; }

    /// The base ability, then the initial ones that have a row.
    List<Ptr<AbilityData>> AbilityRows() const;
    Ptr<Ability> RefreshedCard(const Ptr<AbilityData>& row) const;
    std::string DescribeTargets() const;

    mutable int _health = UnknownHealth;
    mutable std::string _targetText;
    int _previousLevelMight = 0;
    int _might = 0;
    int _nextLevelMight = 0;
};

/// The answer that lists the player's companions.
struct CompanionWrapper {
    static void Describe(base::Type<CompanionWrapper>& type);

    List<Ptr<Companion>> Companions;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::Companion;
using QEL::Client::Model::CompanionWrapper;
