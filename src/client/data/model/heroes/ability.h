#pragma once

#include "client/data/model/heroes/i_card.h"
#include "client/data/tables/battle/ability_data.h"

class AbilityController;

namespace QEL::Client::Model {

/// An ability card that a character holds. It caches the figures that widgets show; `Refresh` renews them.
class Ability : public base::Object, public ICard {
public:
    static void Describe(base::Type<Ability>& type);
    static Ptr<Ability> ValueOf(const Ptr<AbilityData>& abilityData, int level);
    /// Localised, as "Target: Melee Single".
    static std::string GetAbilityTargetRange(const Ref<AbilityController>& abilityController);
    /// Puts a localised description of the targets into the line that cards show.
    static std::string TargetLine(const std::string& targets);
    /// Localised, as "Melee Single"; `pattern` ends a text id that starts with "ID_TARGET_TYPE_".
    static std::string RangeAndPattern(GameplayCommon::RangeTypes range, const std::string& pattern);
    /// False until the bundle of ability templates has been loaded.
    static bool AreTemplatesAvailable();

    Ptr<AbilityData> GetAbilityData() const;
    /// Takes over a newer record of the same card.
    void Update(const Ptr<Ability>& source);
    /// Also makes this the card that the ability's shared template holds.
    void Refresh();
    void SetTargetRangeString(std::string text) { _targetText = std::move(text); }

    std::string LocalizedName() const override;
    std::string LocalizedDescription() const override;
    std::string Class() const override;
    int Rarity() const override;
    int ManaCost() const override;
    int Power() const override { return _power; }
    std::string TargetType() const override { return _targetText; }
    GameplayCommon::AffinityTypes AffinityType() const override;
    int GetPowerForNextLevel() const override { return _nextLevelPower; }
    int GetPowerForPreviousLevel() const override { return _previousLevelPower; }
    int GetRequiredDuplicatesForRarity(int targetLevel) const override;
    int MaxLevel() const override;
    bool IsUnlocked() const override;
    bool IsNew() const override;
    bool IsHidden() const override;
    ICardType GetCardType() const override { return ICardType::ABILITY; }
    std::string IconPath() const override;
    std::string CardFramePath() const override;
    std::string CardRingPath() const override;
    std::string ButtonFramePath() const override;
    std::string PowerIconPath() const override;
    int PowerInlineIconPath() const override;
    void RemoveNewNotification() override;
    int UpgradeEssenceCost(int targetLevel) const override;
    int UpgradeXpReceived(int targetLevel) const override;
    List<Ptr<Gamedata::PropertyData>> GetRelativePropertyData() const override;
    Ptr<AbilityData> GetRelativeAbilitydata() const override;
    void LevelUp(LevelUpCallback callback) override;
    void LevelUpAll(LevelUpCallback callback) override;
    void UpdateInfo() override { Refresh(); }

    std::string Id;
    SafeInt Level;
    std::string EvolutionName;
    int Accumulated = 0;

private:
    std::string CardId() const override { return Id; }
    int CardLevel() const override { return Level; }
    int CardAccumulated() const override { return Accumulated; }

    bool HasBasicFrame() const;

    std::string _targetText;
    int _previousLevelPower = 0;
    int _power = 0;
    int _nextLevelPower = 0;
    mutable List<Ptr<Gamedata::PropertyData>> _properties;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::Ability;
