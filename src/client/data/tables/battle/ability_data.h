#pragma once

#include "client/data/gameplay_common.h"
#include "client/data/i_consumable.h"
#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/key_value.h"
#include "core/safe_int.h"

namespace QEL::Client::Gamedata {

struct CharacterData;

/// The design of one card.
struct AbilityData : base::Object, IConsumable {
    static void Describe(base::Type<AbilityData>& type);

    std::string GetID() const override { return ID; }
    Consumables::Types ConsumableType() const override { return Consumables::Types::Ability; }
    std::string GetIcon() const override { return "AbilityIcons_Bundle/" + ID; }
    int GetQuantity() const override { return _quantity; }
    std::string GetLocalizedName() const override;
    std::string GetLocalizedDescription() const override;
    int GetSellValue() const override { return 0; }

    std::string ID;
    std::string FriendlyName;
    GameplayCommon::ClassTypes Class = {};
    GameplayCommon::ActivationTypes ActivationType = {};
    List<std::string> EvoReqList;
    bool OmitMight = false;
    int Rarity = 0;  ///< 1 is common, 5 legendary.
    GameplayCommon::AbilityTypes AbilityType = {};
    GameplayCommon::TargetTypes TargetType = {};
    GameplayCommon::AffinityTypes AffinityType = {};
    GameplayCommon::ElementTypes ElementType = {};
    int Cooldown = 0;  ///< In turns.
    int SpecialAdd = 0;
    SafeInt SpecialCost;
    SafeInt ManaCost;
    KeyValueList ChildAbilityWeights;
    std::string Description;
    int _quantity = 1;
};

/// All cards.
class AbilityWrapper : public BaseGameData<AbilityData> {
public:
    /// The cards of the character's class: the innate ones, then the others by mana. The tutorial keeps table order.
    List<Ptr<AbilityData>> GetCharacterAbilities(const Ptr<CharacterData>& character) const;
    List<Ptr<AbilityData>> GetCharacterHiddenAbilities(const Ptr<CharacterData>& character) const;
    /// An id without a row gives an empty entry.
    List<Ptr<AbilityData>> FindEach(const List<std::string>& ids) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::AbilityData;
