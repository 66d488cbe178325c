#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "core/safe_int.h"

namespace QEL::Client::Gamedata {

struct StatData;

enum class StatDataType { Initiative, Health, Strength, Defense, Evasion, Luck };
DESCRIBE_ENUM(StatDataType, Initiative, Health, Strength, Defense, Evasion, Luck);

/// The range of one statistic.
struct StatInfo {
    /// In place of a rarity: grow along the heroes' curve.
    static constexpr int NoRarity = -1;

    /// `key` is the name of a `StatDataType`.
    static Ptr<StatInfo> ValueOf(const StatData& data, const std::string& key);
    /// A column by the name of its field, such as "HealthMax"; 0 when there is none.
    static int GetValue(const StatData& data, std::string_view property);

    int Growth(int level, int rarity = NoRarity) const;

    std::string Description;
    std::string ID;
    int Base = 0;
    int Max = 0;
};

/// A character's statistics at level 1 and at the level cap.
struct StatData {
    static void Describe(base::Type<StatData>& type);

    Ptr<StatInfo> GetInfo(StatDataType type) const;
    /// In the order of `StatDataType`.
    const List<Ptr<StatInfo>>& GetStatInfoList() const;
    int Growth(StatDataType type, int level, int rarity = StatInfo::NoRarity) const;

    std::string ID;
    SafeInt Offset;
    SafeInt InitiativeBase;
    SafeInt InitiativeMax;
    SafeInt HealthBase;
    SafeInt HealthMax;
    SafeInt StrengthBase;
    SafeInt StrengthMax;
    SafeInt DefenseBase;
    SafeInt DefenseMax;
    SafeInt EvasionBase;
    SafeInt EvasionMax;
    SafeInt LuckBase;
    SafeInt LuckMax;

private:
    mutable List<Ptr<StatInfo>> _infos;
};

class StatWrapper : public BaseGameData<StatData> {};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::StatData;
using QEL::Client::Gamedata::StatDataType;
using QEL::Client::Gamedata::StatInfo;
