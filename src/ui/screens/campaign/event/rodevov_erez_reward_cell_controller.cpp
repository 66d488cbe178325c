/*
 * Fills one row of a rewards list from a Config that the rewards window has prepared. Places below
 * 4 ask for a sprite of their own, and the text shows a single place, a range or an open end.
 */
#include "ui/screens/campaign/event/rodevov_erez_reward_cell_controller.h"

#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/campaign/event/event_text.h"

namespace UI {

void RodevovErezRewardCellController::Describe(base::Type<RodevovErezRewardCellController>& type)
{
    using Self = RodevovErezRewardCellController;
    type.Base<ScrollViewCell>()
        .Field("PositionIcon", &Self::PositionIcon)
        .Field("PositionText", &Self::PositionText)
        .Field("RewardsText", &Self::RewardsText);
}

void RodevovErezRewardCellController::Init(const RodevovErezRewardsController::Config& config)
{
    // Place 2 loads the prefix followed by "2", while place 4 and beyond load nothing.
    const Ptr<engine::Sprite> icon = config.Level < 4
        ? UIManager::LoadSprite(ConstantsManager::CM::ICON_LEADERBOARD_PLACE_PREFIX + std::to_string(config.Level))
        : nullptr;
    if (icon)
        PositionIcon->SetSprite(icon);
    // Set both ways, so a row filled again doesn't keep the icon state of its previous place.
    PositionIcon->Object()->SetActive(icon != nullptr);

    // With Level 11 and LevelTo 20 the text is "11 - 20", or "11+" if the band is marked as the
    // last. Equal bounds give just the number, centred.
    if (config.Level < config.LevelTo) {
        PositionText->SetText(
            config.LastCell ? fmt::format("{}+", config.Level) : fmt::format("{} - {}", config.Level, config.LevelTo));
        PositionText->SetAlign(engine::Alignment::Left);
    } else {
        PositionText->SetText(std::to_string(config.Level));
        PositionText->SetAlign(engine::Alignment::Center);
    }
    RewardsText->SetText(EventText::Prisms(config.Reward));
}

}  // namespace UI
