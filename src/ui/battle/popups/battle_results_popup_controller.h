#pragma once

#include "ui/battle/results_config.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

/// Shows how a campaign battle ended.
class BattleResultsPopupController : public WindowController {
public:
    void Init(const Ptr<ResultsConfig>& config, std::function<void()> onContinue, std::function<void()> onReplay);
};

}  // namespace UI
