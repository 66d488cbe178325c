#include "battle/rules/card_figures.h"

#include "base/not_built.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/battle/evolution_data.h"
#include "client/data/tables/battle/stat_data.h"

namespace GameplayUtility {

int GetAbilityDefaultPowerValue(const Ref<AbilityController>& ability, int overrideLevel)
{
    NOT_BUILT();
    return 0;
}

int CalculateCompanionMight(const Ptr<Companion>& companion, int overrideLevel)
{
    const auto evolution = Tables()->Evolution->FindByPK(companion->GetCharacterData()->EvoLookup);
    const auto stats = evolution ? Tables()->Stats->FindByPK(evolution->Stat) : nullptr;
    const int level = overrideLevel == OwnLevel ? companion->Level.GetValue() : overrideLevel;
    return stats && level > 0 ? stats->Growth(StatDataType::Strength, level) : 0;
}

}  // namespace GameplayUtility
