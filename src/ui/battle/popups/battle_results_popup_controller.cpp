#include "ui/battle/popups/battle_results_popup_controller.h"

#include "base/not_built.h"
#include "base/type.h"

REGISTER_TYPE(UI::BattleResultsPopupController);

namespace UI {

void BattleResultsPopupController::Init(
    const Ptr<ResultsConfig>& config, std::function<void()> onContinue, std::function<void()> onReplay)
{
    NOT_BUILT();
}

}  // namespace UI
