/*
 * Shows a banner with a countdown to the end of an event and takes it down a day later. Starting
 * the component runs CheckForSpecialEvent, which either hides the banner or starts two timers: the
 * visible one ends the countdown, the second hides the whole object.
 */
#include "ui/screens/hub/home/hub_special_event_controller.h"

#include "base/type.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/widgets/progress/timer_widget_controller.h"

namespace UI {

void HubSpecialEventController::Describe(base::Type<HubSpecialEventController>& type)
{
    type.Base<Component>().Field("timer", &HubSpecialEventController::timer);
}

void HubSpecialEventController::OnCreated()
{
    _graceTimer = Object()->GetOrAddComponent<TimerWidgetController>();
}

void HubSpecialEventController::CheckForSpecialEvent()
{
    constexpr double GraceSeconds = 24 * 60 * 60;
    const double end = Tables()->Constants->GetSpecialEventEndTime();
    // With an end of 1,000,000 the banner is gone from 1,086,400 on, that second included.
    if (end + GraceSeconds <= CurrentPlayer::ServerTime())
        return Hide();

    Object()->SetActive(true);
    timer->Init(end, {this, &HubSpecialEventController::OnSpecialEventExpire}, true);
    _graceTimer->Init(end + GraceSeconds, {this, &HubSpecialEventController::Hide}, true);
}

void HubSpecialEventController::OnSpecialEventExpire()
{
    timer->Object()->SetActive(false);
}

void HubSpecialEventController::Hide()
{
    Object()->SetActive(false);
}

}  // namespace UI
