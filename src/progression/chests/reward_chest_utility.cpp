#include "progression/chests/reward_chest_utility.h"

#include "base/not_built.h"

namespace RewardChestUtility {

std::string CampaignTreasureToChestName(const std::string& assetKey)
{
    NOT_BUILT();
    return {};
}

void CreateClickableChest(const std::string& chestAssetName, std::function<void(Ref<RewardChestBase>)> callback)
{
    NOT_BUILT();
    callback({});
}

List<Ptr<TreasureConfig>> ConsumableToTreasure(const RewardChestBase::Rewards& consumables)
{
    NOT_BUILT();
    return {};
}

void ShowTreasureOpenScreen(const Ptr<TreasureOpeningConfig>& config, UILayer layer)
{
    NOT_BUILT();
}

}  // namespace RewardChestUtility
