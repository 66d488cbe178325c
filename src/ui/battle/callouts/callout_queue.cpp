/*
 * Holds an actor's callouts in a list and shows them at a timed pace from a single routine. Both
 * Add overloads append and then wake that routine, which takes from the front until the list is
 * empty and then ends. Callouts added while it runs are picked up by the same loop.
 */
#include "ui/battle/callouts/callout_queue.h"

#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "client/data/constants/ui_constants.h"
#include "ui/battle/callouts/callout_controller.h"

namespace CM = ConstantsManager::CM;

namespace UI {

REGISTER_TYPE(CalloutQueue);

void CalloutQueue::Add(const Ref<ActorController>& actor, const Ptr<CalloutInfo>& callout)
{
    if (callout)
        _calloutInfos.Add(callout);
    Wake(actor);
}

void CalloutQueue::Add(const Ref<ActorController>& actor, const Ptr<OutputData>& output)
{
    for (const Ptr<CalloutInfo>& callout : CalloutInfo::ConvertOutputInfoToCalloutInfo(output)) {
        if (!callout->CalloutText.empty())
            _calloutInfos.Add(callout);
    }
    Wake(actor);
}

void CalloutQueue::Wake(const Ref<ActorController>& actor)
{
    if (!_showRoutine.IsRunning())
        _showRoutine = StartRoutine(ShowCallouts(actor));
}

Routine CalloutQueue::ShowCallouts(Ref<ActorController> actor)
{
    while (!_calloutInfos.IsEmpty()) {
        const Ptr<CalloutInfo> callout = _calloutInfos.TakeAt(0);
        // A skipped callout costs no delay, since the wait follows only a shown one.
        if (!actor || (actor->Dead() && !CalloutInfo::IsDamageType(callout)))
            continue;

        CalloutController::ShowCalloutInfo(callout, actor);
        // The gap depends on the callout that comes next, not on the one just shown.
        const bool quick = !_calloutInfos.IsEmpty() && _calloutInfos.front()->QuickCallout;
        co_await Seconds(quick ? CM::CALLOUT_DELAY_QUICK : CM::CALLOUT_DELAY);
    }
}

}  // namespace UI
