#include "progression/chests/treasure_config.h"

#include "client/data/constants/data_constants.h"
#include "client/data/model/store/product_drop.h"
#include "client/data/tables/constant_data.h"

namespace {

constexpr char RecruitedHero[] = "jack";

bool RecruitsHero(const IConsumable& treasure)
{
    const std::string id = treasure.GetID();
    return !id.empty()
        && id == Tables()->Constants->GetStringConstant(ConstantsManager::DataConstants::JACK_RECIPE_ITEM_REF_KEY);
}

}  // namespace

TreasureConfig::TreasureConfig(const Ptr<IConsumable>& treasure)
{
    SetTreasure(treasure);
    Count = _treasure ? _treasure->GetQuantity() : 0;
}

void TreasureConfig::SetTreasure(const Ptr<IConsumable>& treasure)
{
    if (treasure && RecruitsHero(*treasure))
        _treasure = New<ProductDrop>(Consumables::Types::Character, RecruitedHero, 1);
    else
        _treasure = treasure;
}
