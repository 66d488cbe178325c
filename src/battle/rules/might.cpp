#include "battle/rules/might.h"

#include "base/not_built.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/battle/evolution_data.h"
#include "client/data/tables/battle/stat_data.h"

namespace GameplayUtility {

auto CalculateActorMight(const Ptr<Character>& character, std::string_view evolutionID) -> int
{
    NOT_BUILT();
    return {};
}

auto CalculateAbilityMight(
    const Ptr<Ability>& ability, const Ref<AbilityController>& abilityController, bool noChildren) -> int
{
    NOT_BUILT();
    return {};
}

auto CalculatePropertyMight(const Ptr<PropertyController>& property, const Ptr<Ability>& ability,
    const Ref<AbilityController>& abilityController, int overrideLevel) -> int
{
    NOT_BUILT();
    return {};
}

auto CalculateEnemyAbilityMight(int level, int rarity) -> int
{
    NOT_BUILT();
    return {};
}

int CalculateCompanionMight(const Ptr<Companion>& companion, int overrideLevel)
{
    const auto evolution = Tables()->Evolution->FindByPK(companion->GetCharacterData()->EvoLookup);
    const auto stats = evolution ? Tables()->Stats->FindByPK(evolution->Stat) : nullptr;
    const int level = overrideLevel == OwnLevel ? companion->Level.GetValue() : overrideLevel;
    return stats && level > 0 ? stats->Growth(StatDataType::Strength, level) : 0;
}

auto CalculateRecommendedBattleMight(const Ptr<BattleData>& data, const List<Ptr<Character>>& List) -> int
{
    NOT_BUILT();
    return {};
}

auto GetSpecialWeight(const Ptr<AbilityData>& data) -> int
{
    NOT_BUILT();
    return {};
}

auto GetManaWeight(const Ptr<AbilityData>& adata) -> int
{
    NOT_BUILT();
    return {};
}

auto GetTargetWeight(GameplayCommon::TargetTypes ttype) -> int
{
    NOT_BUILT();
    return {};
}

auto GetAbilityTargetFactor(GameplayCommon::TargetTypes ttype) -> int
{
    NOT_BUILT();
    return {};
}

auto GetAilmentWeight(const Ptr<PropertyData>& data) -> int
{
    NOT_BUILT();
    return {};
}

auto GetBuffWeight(const Ptr<PropertyData>& data) -> int
{
    NOT_BUILT();
    return {};
}

}  // namespace GameplayUtility
