#pragma once

#include "client/data/gameplay_common.h"
#include "client/data/tables/battle/family_data.h"
#include "core/safe_int.h"

namespace QEL::Client::Gamedata {

/// The numbers of one effect of an ability.
struct PropertyData {
    static constexpr std::string_view OnlyKeyColumn = "id";

    static void Describe(base::Type<PropertyData>& type);

    Ptr<FamilyData> GetFamilyData() const;

    std::string ID;
    std::string Family;
    GameplayCommon::ModTypes ModType = {};
    GameplayCommon::PropertyTypes PropertyType = {};
    std::string TID;  ///< The attribute that it works on, such as "hp".
    SafeInt BasePower;  ///< At card level 1; negative for damage.
    SafeInt MaxPower;
    SafeInt HitValue;  ///< Percent of the power that one hit has.
    std::string Attribute;
    SafeInt AttributeBase;
    SafeInt AttributeMod;  ///< In percent.
    std::string AttributeSource;  ///< "target", or else the user.
    SafeInt Duration;  ///< In turns.
    SafeInt Stack;
    SafeInt Chance;  ///< In percent.
    SafeInt CritRate;
    SafeInt CritDamage;
    bool PreciseHit = false;  ///< Skips the chance roll.
    bool CanModAttribute = false;
    SafeInt MightID;
    SafeInt MightWeight;
    SafeInt MightMod;
};

class PropertyWrapper : public BaseGameData<PropertyData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::PropertyData;
