/*
 * Switches the hub button between its locked look, a glow while the event runs, and a countdown to
 * the next start. Refresh decides which, and runs on enable, on a lock change and as the
 * countdown's callback, so the button can move on by itself. A click on the timer opens a popup
 * with its own countdown, whose callback closes that popup.
 */
#include "ui/screens/campaign/event/rodevov_erez_hub_button_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/current_player.h"
#include "engine/scene/scene_object.h"
#include "progression/event_battle_utility.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/alert_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void RodevovErezHubButtonController::Describe(base::Type<RodevovErezHubButtonController>& type)
{
    using Self = RodevovErezHubButtonController;
    type.Base<Component>()
        .Field("LockedGroup", &Self::LockedGroup)
        .Field("TimerGroup", &Self::TimerGroup)
        .OptionalField("EventStartTimer", &Self::EventStartTimer)
        .Field("FXObject", &Self::FXObject)
        .Method("Refresh", &Self::Refresh)
        .Method("OnClickTimer", &Self::OnClickTimer)
        .Method("OnLockedStateChanged", &Self::OnLockedStateChanged);
}

void RodevovErezHubButtonController::OnEnabled()
{
    Refresh();
}

void RodevovErezHubButtonController::OnDisabled()
{
    if (EventStartTimer)
        EventStartTimer->StopAllRoutines();
}

void RodevovErezHubButtonController::Refresh()
{
    // Comes first, so a locked button shows neither glow nor timer even while the event runs.
    if (LockedGroup->IsActiveInHierarchy()) {
        FXObject->SetActive(false);
        TimerGroup->SetActive(false);
        return;
    }
    // An end time of -1 stands for no running event; another value turns the glow on.
    if (EventBattleUtility::GetRainbowEventEndTime() != -1) {
        if (EventStartTimer)
            EventStartTimer->StopAllRoutines();
        TimerGroup->SetActive(false);
        FXObject->SetActive(true);
        return;
    }
    const int64_t next = EventBattleUtility::GetNextRainbowStartTime();
    // A start that is not in the future leaves both groups as they were: at server time 1000, a
    // next start of 1000 changes nothing, while 1060 shows the timer.
    if (static_cast<double>(next) <= CurrentPlayer::ServerTime())
        return;
    TimerGroup->SetActive(true);
    FXObject->SetActive(false);
    if (EventStartTimer)
        EventStartTimer->Init(static_cast<double>(next), {this, &RodevovErezHubButtonController::Refresh}, false);
}

void RodevovErezHubButtonController::OnClickTimer()
{
    Alert::Show(
        {.Title = Localize("ID_23_0_3_RAINBOWCOOLDOWN_HEADER"), .PrefabName = CM::RAINBOW_ROAD_LOCKED_POPUP_TEMPLATE});

    const Ref<WindowsManager> windows = WindowsManager::Instance();
    // The popup is looked up by its prefab name to reach the countdown inside it. If a part is
    // missing, the popup stays up without one.
    const Ref<SceneObject> window = windows ? windows->FindOpenWindow(CM::RAINBOW_ROAD_LOCKED_POPUP_TEMPLATE) : nullptr;
    const auto alert = window ? window->GetComponent<AlertController>() : nullptr;
    if (!alert)
        return;
    const auto countdown = window->GetComponentInChildren<TimerWidgetController>(engine::IncludeInactive);
    if (!countdown)
        return;
    countdown->Object()->SetActive(true);
    // The player may already be closing the popup when the countdown's callback runs, so it is not
    // closed twice.
    const auto close = [alert] {
        if (!alert->IsClosing())
            alert->Close();
    };
    countdown->Init(static_cast<double>(EventBattleUtility::GetNextRainbowStartTime()), {alert, close}, false);
}

}  // namespace UI
