#pragma once

#include "ui/framework/windows/window_controller.h"

struct EventCampaignModeConfig;

namespace UI {

/// The screen of Zudazov Ariv: its waves, and how far the player has come.
class RodevovErezMainController : public WindowController {
public:
    void Init(const Ptr<EventCampaignModeConfig>& config);
};

}  // namespace UI
