#pragma once

#include "battle/flow/i_event_results_window.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

struct ResultsConfig;

/// The window after a wave of Zudazov Ariv. After a win each hero's health shows, and the wave heals them all.
class RodevovErezBattleResultsController : public WindowController, public IEventResultsWindow {
public:
    static void Describe(base::Type<RodevovErezBattleResultsController>& type);

    /// `onContinue` ends the battle.
    void Init(const Ptr<ResultsConfig>& resultsConfig, std::function<void()> onContinue) override;

    void OnClickContinue();
    void OnClickAbilities();
    void OnClickUsePotion();
    void OnClickSwitch();

    Ref<SceneObject> CellContainer;
    /// The window's line, which gives way to `PendingNote`.
    Ref<SceneObject> Story;
    /// Says that the result is kept until the server counts it, when it has not yet.
    Ref<SceneObject> PendingNote;

private:
    void ToEventScreen();
    void Leave(Action then);
    /// The result that the window says is kept has been counted since: the wave's own line comes back.
    void OnKeptResultCounted();

    std::function<void()> _onContinue;
    bool _leaving = false;
};

}  // namespace UI

using UI::RodevovErezBattleResultsController;
