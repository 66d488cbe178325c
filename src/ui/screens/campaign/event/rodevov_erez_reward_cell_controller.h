#pragma once

#include "ui/framework/widgets/scrolling/scroll_view_cell.h"
#include "ui/screens/campaign/event/rodevov_erez_rewards_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

/// A row of the event's rewards list: a band of places and its prisms.
class RodevovErezRewardCellController : public ScrollViewCell {
public:
    static void Describe(base::Type<RodevovErezRewardCellController>& type);

    void Init(const RodevovErezRewardsController::Config& config);

    Ref<engine::Image> PositionIcon;
    Ref<engine::Text> PositionText;
    Ref<engine::Text> RewardsText;
};

}  // namespace UI

using UI::RodevovErezRewardCellController;
