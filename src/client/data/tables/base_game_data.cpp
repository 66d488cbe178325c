/*
 * Finds table rows by a key whose column the data itself names in `PK`. The column is looked up in
 * the field descriptions of the row type and checked against the key type, after which keys are
 * read straight from the row's memory. The first `FindByPK` builds an index that later calls
 * share, so `PK` and `Items` must be filled before it. `FindMultipleByPK` scans `Items` instead,
 * because the index keeps one row per key.
 */
#include "client/data/tables/base_game_data.h"

#include "base/type.h"
#include "client/data/tables/all_tables.h"

namespace QEL::Client::Gamedata {

namespace {

/// Unlike the JSON reader, this minds the case.
const base::FieldInfo* GetFieldNameByJsonAttribute(const base::TypeInfo& type, std::string_view jsonAttribute)
{
    const base::FieldInfo* field = type.FindField(jsonAttribute);
    // `GetPKValue` reads at the field's offset, so a property cannot serve as the key column.
    return field && field->Name == jsonAttribute && !field->IsProperty() ? field : nullptr;
}

}  // namespace

template<class T, class E>
void BaseGameData<T, E>::Describe(base::Type<BaseGameData>& type)
{
    type.Field("pk", &BaseGameData::PK).Field("items", &BaseGameData::Items);
}

template<class T, class E>
Ptr<T> BaseGameData<T, E>::FindByPK(Key key) const
{
    if (!_index)
        CreateIndex();
    return _index->Get(key);
}

template<class T, class E>
List<Ptr<T>> BaseGameData<T, E>::FindMultipleByPK(Key key) const
{
    const base::FieldInfo* column = GetFieldNameByPK();
    if (!column)
        return {};
    return Items.FindAll([&](const Ptr<T>& row) { return row && GetPKValue(*row, *column) == key; });
}

template<class T, class E>
void BaseGameData<T, E>::CreateIndex() const
{
    // Set before the column check: with an unusable `PK` the index stays empty, lookups find
    // nothing and the build is not repeated.
    _index.emplace();
    const base::FieldInfo* column = GetFieldNameByPK();
    if (!column)
        return;
    for (const Ptr<T>& row : Items) {
        // An existing entry stays, so of two rows with key 7 the earlier one in `Items` is found.
        if (row)
            _index->TryAdd(GetPKValue(*row, *column), row);
    }
}

template<class T, class E>
const base::FieldInfo* BaseGameData<T, E>::GetFieldNameByPK() const
{
    // Where a row type declares `OnlyKeyColumn`, a different `PK` leaves the table without a key;
    // for other row types this test is not compiled.
    if constexpr (requires { T::OnlyKeyColumn; }) {
        if (PK != T::OnlyKeyColumn)
            return nullptr;
    }
    const base::FieldInfo* column = GetFieldNameByJsonAttribute(base::TypeOf<T>(), PK);
    // The type must be exactly `E` because `GetPKValue` casts without a check: an `int` table
    // whose `PK` names a text column gets null here.
    return column && *column->Type->Id == typeid(E) ? column : nullptr;
}

template<class T, class E>
const E& BaseGameData<T, E>::GetPKValue(const T& row, const base::FieldInfo& column)
{
    // The reference points into the row and lasts no longer than the row does.
    return *reinterpret_cast<const E*>(reinterpret_cast<const char*>(&row) + column.Offset);
}

// The template bodies live in this source file, so others can link only against the pairs listed
// here. The key type must match the one that the wrapper class derives with; left out, it is
// `std::string`.
template class BaseGameData<AbilityCostRequirementsData, int>;
template class BaseGameData<AbilityData>;
template class BaseGameData<AbilityLevelRequirementsData, int>;
template class BaseGameData<AbilityUpgradeXpData, int>;
template class BaseGameData<AchievementData>;
template class BaseGameData<BattleData>;
template class BaseGameData<CampaignData>;
template class BaseGameData<CatalogData>;
template class BaseGameData<CharacterData>;
template class BaseGameData<ChatRoomsData>;
template class BaseGameData<CompanionData>;
template class BaseGameData<ConstantData>;
template class BaseGameData<DailyLoginRewardsData, int>;
template class BaseGameData<DialogueData>;
template class BaseGameData<DonationRewardsData, int>;
template class BaseGameData<EventInfoData>;
template class BaseGameData<EvolutionData>;
template class BaseGameData<ExperienceData, int>;
template class BaseGameData<FamilyData>;
template class BaseGameData<FeatureData>;
template class BaseGameData<FTEData>;
template class BaseGameData<GemData>;
template class BaseGameData<HazardData>;
template class BaseGameData<ItemData>;
template class BaseGameData<ItemTypeData, int>;
template class BaseGameData<LocalizationData>;
template class BaseGameData<LoginBonusRewardsData, int>;
template class BaseGameData<PlayerExperienceData, int>;
template class BaseGameData<PropertyData>;
template class BaseGameData<PVPEmotesAIData>;
template class BaseGameData<PvPEmotesData>;
template class BaseGameData<PvpLeagueData>;
template class BaseGameData<PVPSeasonRewardsData, int>;
template class BaseGameData<PVPSeasonTrophiesRewardsData, int>;
template class BaseGameData<RodevovErezRewardsData, int>;
template class BaseGameData<StatData>;
template class BaseGameData<TelemetryData>;
template class BaseGameData<TreasureData>;

}  // namespace QEL::Client::Gamedata
