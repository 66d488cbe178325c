/*
 * Counts down to a moment on the server's clock and then calls the stored delegate. `Init` stores
 * the target and starts a routine, which works out the remaining time anew at each step instead of
 * subtracting seconds, so late ticks don't add up to an error.
 */
#include "ui/framework/widgets/progress/timer_widget_controller.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "client/data/model/current_player.h"
#include "core/time_span_extension.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace UI {

void TimerWidgetController::Describe(base::Type<TimerWidgetController>& type)
{
    type.Base<Component>()
        .OptionalField("TimeLabel", &TimerWidgetController::TimeLabel)
        .OptionalField("PreTextLabel", &TimerWidgetController::PreTextLabel)
        .Field("MaxTimeUnits", &TimerWidgetController::MaxTimeUnits);
}

void TimerWidgetController::Init(double time, Delegate<> onExpire, bool expireType)
{
    _time = time;
    _onExpire = std::move(onExpire);
    if (PreTextLabel)
        PreTextLabel->SetText(Localize(expireType ? "ID_17_5_TIMELEFT" : "ID_GACHA_FREE_IN"));
    // An older routine reads the same fields, so if it ran on, it would call the new delegate a
    // second time.
    StopAllRoutines();
    if (Object()->IsActiveInHierarchy())
        StartRoutine(CountDownRoutine());
}

Routine TimerWidgetController::CountDownRoutine()
{
    for (double left = SecondsLeft(); left > 0; left = SecondsLeft()) {
        if (TimeLabel)
            TimeLabel->SetText(GetFormattedTime(base::TimeSpan::FromSeconds(left), MaxTimeUnits));
        co_await Seconds(1);
    }
    // Reached at once, with no wait, when the target isn't ahead of the server's clock.
    _onExpire();
}

double TimerWidgetController::SecondsLeft() const
{
    return _time - CurrentPlayer::ServerTime();
}

}  // namespace UI
