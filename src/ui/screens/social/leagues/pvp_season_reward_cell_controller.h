#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"
#include "ui/screens/campaign/event/rodevov_erez_rewards_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// A row of a season's rewards: a band of places or of trophies, and an item in each of its slots.
class PVPSeasonRewardCellController : public ScrollViewCell {
public:
    static void Describe(base::Type<PVPSeasonRewardCellController>& type);

    /// Rebuilds the whole row, since rows are reused.
    void Init(const RodevovErezRewardsController::Config& config);
    /// Up to 999 as it stands, above that in thousands, rounded up: 1500 is "2K".
    static std::string ShortNumber(int number);

    Ref<engine::Image> PositionIcon;
    Ref<engine::Text> PositionText;
    /// One for each slot, in slot order.
    List<Ref<SceneObject>> RewardContainers;
};

}  // namespace UI

using UI::PVPSeasonRewardCellController;
