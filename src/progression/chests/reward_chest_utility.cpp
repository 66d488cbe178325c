#include "progression/chests/reward_chest_utility.h"

#include "base/format.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/tables/constant_data.h"
#include "core/asset_manager.h"
#include "engine/assets/instantiate.h"
#include "progression/chests/clickable_reward_chest.h"
#include "ui/battle/rewards/treasure_opening_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace RewardChestUtility {

namespace {

namespace CM = ConstantsManager::CM;

constexpr char ClickableTemplate[] = "Gameplay_Bundle/chest_clickable_controller.prefab";
constexpr char AutoOpenTemplate[] = "Gameplay_Bundle/chest_auto_controller.prefab";
constexpr char ModelTemplate[] = "Gameplay_Bundle/{0}.prefab";
constexpr Vec3 OutOfSight{5000};

constexpr char BronzeEffect[] = "ec_chest_reveal_map_bronze";
constexpr std::pair<std::string_view, std::string_view> OtherEffects[] = {
    {"si", "ec_chest_reveal_map_silver"},
    {"chest_silver", "ec_chest_reveal_map_silver"},
    {"go", "ec_chest_reveal_map_gold"},
    {"chest_gold", "ec_chest_reveal_map_gold"},
    {"pvp_star_chest", "ec_chest_reveal_pvp_ultimate"},
    {"pvp_chest_bronze", "ec_chest_reveal_pvp_wood"},
    {"pvp_chest_silver", "ec_chest_reveal_pvp_silver"},
    {"pvp_chest_gold", "ec_chest_reveal_pvp_gold"},
};

void Load(std::string id, std::function<void(Ref<SceneObject>)> then)
{
    AssetManager::Instance()->LoadAsset<SceneObject>(std::move(id), std::move(then), AssetStorage::TEMPORARY);
}

/// So that the reveal is open by the time that the chest's effect calls for the first card.
void PreloadReveal(std::function<void()> then)
{
    UIManager::LoadPrefabAsync(CM::TREASURE_OPENING_TEMPLATE, [then](Ref<SceneObject>) { then(); }, false);
}

Ref<RewardChestBase> Build(const Ref<SceneObject>& controller)
{
    return Instantiate(controller, OutOfSight, engine::Euler(Vec3(0)))->GetComponent<RewardChestBase>();
}

}  // namespace

std::string CampaignTreasureToChestName(const std::string& assetKey)
{
    const auto tables = Tables();
    const std::string name = tables ? tables->Constants->GetStringConstant("chest_" + assetKey) : "";
    return name.empty() ? RewardChestBase::DefaultChest : name;
}

std::string GetECForChestAsset(std::string_view assetName)
{
    for (const auto& [chest, effect] : OtherEffects) {
        if (chest == assetName)
            return std::string(effect);
    }
    return BronzeEffect;
}

void CreateClickableChest(const std::string& chestAssetName, ChestCallback callback)
{
    Load(ClickableTemplate, [chestAssetName, callback](Ref<SceneObject> controller) {
        if (!controller)
            return callback({});

        Load(Format(ModelTemplate, chestAssetName), [chestAssetName, callback, controller](Ref<SceneObject> model) {
            if (!model)
                return callback({});

            const auto chest = Build(controller).As<ClickableRewardChest>();
            chest->UpdateModel(Instantiate(model));
            chest->Object()->SetName(chestAssetName);
            PreloadReveal([callback, chest] { callback(chest); });
        });
    });
}

void CreateAutoOpenChest(ChestCallback callback)
{
    PreloadReveal([callback] {
        Load(AutoOpenTemplate,
            [callback](Ref<SceneObject> controller) { callback(controller ? Build(controller) : nullptr); });
    });
}

List<Ptr<TreasureConfig>> ConsumableToTreasure(const RewardChestBase::Rewards& consumables)
{
    List<Ptr<TreasureConfig>> treasures;
    for (const Ptr<IConsumable>& consumable : consumables) {
        if (consumable)
            treasures.Add(New<TreasureConfig>(consumable));
    }
    return treasures;
}

void ShowTreasureOpenScreen(const Ptr<TreasureOpeningConfig>& config, UILayer layer)
{
    if (config)
        WindowsManager::Open<TreasureOpeningController>(CM::TREASURE_OPENING_TEMPLATE, layer)->Init(config);
}

}  // namespace RewardChestUtility
