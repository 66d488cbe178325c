/*
 * Builds one row of the season's reward table from its config: the item cells first, then the icon
 * or text for the places or trophies that the row covers. Old item cells are destroyed before new
 * ones are made, so a reused row doesn't pile them up.
 */
#include "ui/screens/social/leagues/pvp_season_reward_cell_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/consumables.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void PVPSeasonRewardCellController::Describe(base::Type<PVPSeasonRewardCellController>& type)
{
    using Self = PVPSeasonRewardCellController;
    type.Base<ScrollViewCell>()
        .Field("PositionIcon", &Self::PositionIcon)
        .Field("PositionText", &Self::PositionText)
        .Field("RewardContainers", &Self::RewardContainers);
}

std::string PVPSeasonRewardCellController::ShortNumber(int number)
{
    if (number < 1000)
        return std::to_string(number);
    // Adding 999 before the division rounds up: 1000 gives 1999 / 1000, "1K", and 1001 gives 2000
    // / 1000, "2K".
    return std::to_string((number + 999) / 1000) + "K";
}

void PVPSeasonRewardCellController::Init(const RodevovErezRewardsController::Config& config)
{
    for (const Ref<SceneObject>& container : RewardContainers)
        container->DestroyChildren();

    const int slots = RewardContainers.Count();
    for (int i = 0; i < config.SeasonRewards.Count(); ++i) {
        const GamedataKeyValueStringInteger& reward = config.SeasonRewards[i];
        // With three containers and five rewards, the rewards at index 3 and 4 are each logged and
        // left out.
        if (i >= slots) {
            base::LogError("More rewards than available containers.");
            continue;
        }
        const Ptr<IConsumable> item = Consumables::FindItemByKey(reward.Key);
        // A reward whose item isn't found leaves its container empty; the later ones keep their
        // own slots, since the index is shared.
        if (!item)
            continue;
        const Ref<SceneObject>& container = RewardContainers[i];
        const auto cell = UIManager::Create<ItemCellWidgetController>(CM::ITEM_CELL_WIDGET_TEMPLATE, container);
        if (!cell)
            continue;
        container->SetActive(true);
        const Ref<RectTransform> rect = RectTransform::Of(cell->Object());
        // Anchors at opposite corners with zero offsets stretch the cell over the whole container.
        rect->SetAnchors(Vec2(0, 0), Vec2(1, 1));
        rect->SetOffsets(Vec2(0, 0), Vec2(0, 0));
        cell->Init(item, reward.GetValue(), true, false);
    }

    // Only a row for exactly one of the first three places may have an icon: 2 to 2 does, 1 to 3
    // does not.
    const bool singlePlace = config.Level <= 3 && config.Level == config.LevelTo;
    const Ptr<engine::Sprite> icon = singlePlace
        ? UIManager::LoadSprite(CM::ICON_LEADERBOARD_PLACE_PREFIX + std::to_string(config.Level))
        : nullptr;
    if (icon)
        PositionIcon->SetSprite(icon);
    if (!singlePlace)
        PositionIcon->Object()->SetActive(false);
    else if (icon)
        PositionIcon->Object()->SetActive(true);

    const auto show = [&config](int n) { return config.IsTrophyReward ? ShortNumber(n) : std::to_string(n); };
    std::string text;
    // A row from 4 to 4 reads "4", and one from 4 to 10 reads "4 - 10". For trophies, 1000 to 1500
    // reads "1K - 2K", or "1K+" in the last cell. A single value is written in full, even for
    // trophies.
    if (config.Level >= config.LevelTo)
        text = std::to_string(config.Level);
    else if (config.LastCell)
        text = show(config.Level) + "+";
    else
        text = show(config.Level) + " - " + show(config.LevelTo);
    PositionText->SetText(text);
}

}  // namespace UI
