#pragma once

#include "client/data/tables/battle/character_data.h"

namespace QEL::Client::Gamedata {

/// The design of a companion card.
struct CompanionData : base::Object, IConsumable {
    static void Describe(base::Type<CompanionData>& type);

    /// `prefix` and the character's id without its "comp_". Empty for an id that is too short to have one.
    static std::string IconFor(std::string_view prefix, std::string_view characterId);

    Ptr<CharacterData> GetCharacterData() const;

    std::string GetID() const override { return ID; }
    Consumables::Types ConsumableType() const override { return Consumables::Types::Companion; }
    std::string GetIcon() const override;
    int GetQuantity() const override { return Quantity; }
    std::string GetLocalizedName() const override;
    std::string GetLocalizedDescription() const override;
    int GetSellValue() const override { return 0; }

    std::string ID;
    int Rarity = 0;
    std::string CharacterDataID;
    int Quantity = 1;
};

class CompanionWrapper : public BaseGameData<CompanionData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::CompanionData;
