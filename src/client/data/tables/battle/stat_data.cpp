/*
 * Turns the flat columns of a stat row into one StatInfo per statistic and computes growth from
 * them. The first request for a StatInfo builds the whole list by joining the enum's names with
 * "Base" and "Max" and finding the fields of those names. Later requests index the cached list by
 * enum value. Growth then picks the heroes' or the companions' curve by whether a rarity was
 * given.
 */
#include "client/data/tables/battle/stat_data.h"

#include "base/type.h"
#include "battle/rules/stat_growth.h"

namespace QEL::Client::Gamedata {

Ptr<StatInfo> StatInfo::ValueOf(const StatData& data, const std::string& key)
{
    // For key "Health" this reads "HealthBase" and "HealthMax". The key itself serves as both
    // Description and ID.
    return New<StatInfo>(StatInfo{key, key, GetValue(data, key + "Base"), GetValue(data, key + "Max")});
}

int StatInfo::GetValue(const StatData& data, std::string_view property)
{
    // These are names of fields, not of data columns: Luck is found here as "LuckBase" although
    // its column is "crit_base". A new StatDataType needs its two entries here, or its range
    // silently becomes 0 to 0.
    static constexpr std::pair<std::string_view, SafeInt StatData::*> Columns[] = {
        {"Offset", &StatData::Offset},
        {"InitiativeBase", &StatData::InitiativeBase},
        {"InitiativeMax", &StatData::InitiativeMax},
        {"HealthBase", &StatData::HealthBase},
        {"HealthMax", &StatData::HealthMax},
        {"StrengthBase", &StatData::StrengthBase},
        {"StrengthMax", &StatData::StrengthMax},
        {"DefenseBase", &StatData::DefenseBase},
        {"DefenseMax", &StatData::DefenseMax},
        {"EvasionBase", &StatData::EvasionBase},
        {"EvasionMax", &StatData::EvasionMax},
        {"LuckBase", &StatData::LuckBase},
        {"LuckMax", &StatData::LuckMax},
    };
    for (const auto& [name, column] : Columns) {
        if (name == property)
            return data.*column;
    }
    return 0;
}

int StatInfo::Growth(int level, int rarity) const
{
    // The marker is -1, so rarity 0 counts as a real rarity and takes the companion curve. Mind
    // that the companion function takes rarity before level.
    return rarity == NoRarity ? GameplayUtility::CalculateCharacterStatGrowth(Base, Max, level)
                              : GameplayUtility::CalculateCompanionStatGrowth(Base, Max, rarity, level);
}

void StatData::Describe(base::Type<StatData>& type)
{
    type.Field("id", &StatData::ID)
        .Field("offset", &StatData::Offset)
        .Field("init_base", &StatData::InitiativeBase)
        .Field("init_max", &StatData::InitiativeMax)
        .Field("hp_base", &StatData::HealthBase)
        .Field("hp_max", &StatData::HealthMax)
        .Field("str_base", &StatData::StrengthBase)
        .Field("str_max", &StatData::StrengthMax)
        .Field("def_base", &StatData::DefenseBase)
        .Field("def_max", &StatData::DefenseMax)
        .Field("eva_base", &StatData::EvasionBase)
        .Field("eva_max", &StatData::EvasionMax)
        .Field("crit_base", &StatData::LuckBase)
        .Field("crit_max", &StatData::LuckMax);
}

Ptr<StatInfo> StatData::GetInfo(StatDataType type) const
{
    // The enum value is the index, Initiative being 0 and Luck 5, so the enum must stay numbered
    // from 0 without gaps and be listed in DESCRIBE_ENUM in the same order.
    return GetStatInfoList()[static_cast<int>(type)];
}

const List<Ptr<StatInfo>>& StatData::GetStatInfoList() const
{
    // Built once, on first use, and kept. The fields must therefore be filled before the first
    // call, as a later change to them does not reach the cached ranges.
    if (_infos.IsEmpty()) {
        for (const StatDataType type : EnumValues<StatDataType>())
            _infos.Add(StatInfo::ValueOf(*this, EnumName(type)));
    }
    return _infos;
}

int StatData::Growth(StatDataType type, int level, int rarity) const
{
    return GetInfo(type)->Growth(level, rarity);
}

}  // namespace QEL::Client::Gamedata
