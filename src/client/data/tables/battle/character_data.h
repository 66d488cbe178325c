#pragma once

#include "client/data/gameplay_common.h"
#include "client/data/i_consumable.h"
#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace QEL::Client::Gamedata {

struct AbilityData;

/// The design of anyone who fights: a hero, a companion or an enemy.
struct CharacterData : base::Object, IConsumable {
    static void Describe(base::Type<CharacterData>& type);

    /// Whether the player can lead a team with this class.
    static bool IsHeroCharacter(GameplayCommon::ClassTypes characterClass);
    /// One of the four heroes that need no unlocking.
    bool IsBaseCharacter() const;
    /// The rows of `AbilityIDs`. An id without a row gives an empty entry.
    List<Ptr<AbilityData>> Abilities() const;
    List<Ptr<AbilityData>> GetAbilityData() const { return Abilities(); }

    std::string GetID() const override { return ID; }
    Consumables::Types ConsumableType() const override { return Consumables::Types::Character; }
    std::string GetIcon() const override { return "UI/CommonIcons/icon_" + ID; }
    int GetQuantity() const override { return _quantity; }
    std::string GetLocalizedName() const override;
    std::string GetLocalizedDescription() const override;
    int GetSellValue() const override { return 0; }

    std::string ID;
    std::string ModelID;
    std::string FriendlyName;
    std::string Description;
    GameplayCommon::ClassTypes ClassType = {};
    GameplayCommon::AffinityTypes AffinityType = {};
    std::string EvoLookup;  ///< The evolution of a record that names none.
    std::string BaseAbility;
    List<std::string> AbilityIDs;
    List<std::string> HiddenAbilities;
    List<GameplayCommon::ElementTypes> ElementStrengths;
    List<GameplayCommon::ElementTypes> ElementWeaknesses;
    List<GameplayCommon::ElementTypes> ElementNull;
    List<GameplayCommon::ElementTypes> ElementDrain;
    List<std::string> AilmentNull;
    List<std::string> AilmentWeakness;
    int _quantity = 1;
};

class CharacterWrapper : public BaseGameData<CharacterData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::CharacterData;
