/*
 * Counts a turn's last moments down on screen and runs a callback at zero. StartTimer stores the
 * callback and starts the CountDown routine, which ends in Finish. A pause of the application
 * stops the routine and notes the time; on return Resume takes off the time away and either
 * restarts the routine or finishes. StopTimer by itself ends the countdown without running the
 * callback.
 */
#include "ui/battle/widgets/pvp_timeout_controller.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

void PVPTimeoutController::Describe(base::Type<PVPTimeoutController>& type)
{
    type.Base<Component>()
        .Field("TimeoutText", &PVPTimeoutController::TimeoutText)
        .OptionalField("TimeoutNumber", &PVPTimeoutController::TimeoutNumber)
        .OptionalField("TimeoutTextAnim", &PVPTimeoutController::TimeoutTextAnim)
        .OptionalField("TimeoutNumberAnim", &PVPTimeoutController::TimeoutNumberAnim);
}

void PVPTimeoutController::StartTimer(float remainder, std::function<void()> onFinished)
{
    _onTimeFinished = std::move(onFinished);
    // Ends a countdown that is still running, so two routines never lower the same count. It
    // leaves the callback stored above untouched.
    StopTimer();
    Object()->SetActive(true);
    _timerActive = true;

    if (TimeoutTextAnim) {
        TimeoutTextAnim->Play(CLIP_TIMEOUT_TEXT_INTRO);
        TimeoutTextAnim->PlayQueued(CLIP_TIMEOUT_TEXT_IDLE);
    }
    // The remainder shortens the count: with a threshold of 10, a remainder of 3 would start at 7.
    _count = TIMEOUT_THRESHOLD - base::ToInt(remainder);
    ShowCount();
    TimeoutText->SetText(Format(Localize("ID_TURN_ENDING"), ""));
    StartRoutine(CountDown());
}

void PVPTimeoutController::StopTimer()
{
    _timerActive = false;
    _timeMinimized.reset();
    Object()->SetActive(false);  // Which ends the countdown's routine.
}

Routine PVPTimeoutController::CountDown()
{
    // The wait comes first because the starting number is already up. From 2 the display goes to 1
    // and then 0; a count that starts at zero or below finishes at once.
    while (_count > 0) {
        co_await Seconds(WAIT_TIME);
        --_count;
        ShowCount();
    }
    if (TimeoutTextAnim)
        TimeoutTextAnim->Play(CLIP_TIMEOUT_TEXT_OUTRO);
    Finish();
}

void PVPTimeoutController::ShowCount()
{
    if (!TimeoutNumber)
        return;
    TimeoutNumber->SetText(std::to_string(_count));
    if (TimeoutNumberAnim)
        TimeoutNumberAnim->Play(CLIP_TIMEOUT_NUMBER);
}

void PVPTimeoutController::Finish()
{
    // This must precede the callback, or it would stop a countdown that the callback has just
    // started.
    StopTimer();
    // The callback may start the next countdown.
    if (const auto onFinished = std::exchange(_onTimeFinished, {}))
        onFinished();
}

void PVPTimeoutController::OnApplicationPause(bool paused)
{
    // The stored time doubles as the paused state, so a second pause in a row, or a return without
    // a pause, is ignored.
    if (!_timerActive || paused == _timeMinimized.has_value())
        return;
    if (paused) {
        StopAllRoutines();
        _timeMinimized = base::Clock::UtcNow();
    } else {
        // Taking the time out of the field also empties it, which lets the next pause be accepted.
        Resume((base::Clock::UtcNow() - *std::exchange(_timeMinimized, {})).TotalSeconds());
    }
}

void PVPTimeoutController::Resume(double secondsAway)
{
    // One count goes for each second away: 8 left and 3 seconds away gives 5, while 10 seconds
    // away drops below zero and finishes at once.
    _count = base::ToInt(_count - secondsAway);
    if (_count <= 0)
        return Finish();
    ShowCount();
    StartRoutine(CountDown());
}
