/*
 * Binds a gem row and answers what a gem is worth, what it adds to a stat and what it is called.
 * The numbers are read straight from the row, and the names are text ids that are localized on
 * each call.
 */
#include "client/data/tables/store/gem_data.h"

#include "base/type.h"
#include "client/data/localization/localize.h"

namespace QEL::Client::Gamedata {

void GemData::Describe(base::Type<GemData>& type)
{
    type.Field("id", &GemData::ID)
        .Field("fid", &GemData::FriendlyName)
        .Field("did", &GemData::Description)
        .Field("type", &GemData::Type)
        .Field("tier", &GemData::Tier)
        .Field("hp", &GemData::Health)
        .Field("str", &GemData::Strength)
        .Field("def", &GemData::Defense)
        .Field("eva", &GemData::Evasion)
        .Field("luk", &GemData::Luck)
        .Field("init", &GemData::Initiative)
        .Field("req_level", &GemData::RequiredLevel)
        .Field("upcost", &GemData::Upcost)
        .Field("req_items", &GemData::RequiredItems)
        .Field("sell_value", &GemData::SellValue)
        .Field("socket_cost", &GemData::SocketCost)
        .Field("remove_cost", &GemData::RemoveCost)
        .Field("_quantity", &GemData::_quantity);
}

int GemData::GetCommonGemQuantity() const
{
    // Worth doubles with each tier, as 2 to the power of `Tier` - 1: tier 1 gives 1, tier 2 gives
    // 2 and tier 4 gives 8. The - 1 is what makes the first tier the unit.
    return base::ToInt(std::ldexp(1.0, Tier - 1));
}

int GemData::BonusTo(StatDataType stat) const
{
    switch (stat) {
    case StatDataType::Initiative:
        return Initiative;
    case StatDataType::Health:
        return Health;
    case StatDataType::Strength:
        return Strength;
    case StatDataType::Defense:
        return Defense;
    case StatDataType::Evasion:
        return Evasion;
    case StatDataType::Luck:
        return Luck;
    }
    // Reached by a stat that gems have no column for: it gets no bonus. A new gem stat needs a
    // case above as well as a field.
    return 0;
}

std::string GemData::GetLocalizedName() const
{
    return Localize(FriendlyName);
}

std::string GemData::GetLocalizedDescription() const
{
    return Localize(Description);
}

}  // namespace QEL::Client::Gamedata
