#pragma once

#include "engine/scene/component.h"

namespace UI {

class TimerWidgetController;

/// The hub's banner of a special event. It counts down to the event's end, and stays for a day after it.
class HubSpecialEventController : public Component {
public:
    static void Describe(base::Type<HubSpecialEventController>& type);

    void CheckForSpecialEvent();
    void OnSpecialEventExpire();

    Ref<TimerWidgetController> timer;

protected:
    void OnCreated() override;
    void OnStarted() override { CheckForSpecialEvent(); }

private:
    void Hide();

    Ref<TimerWidgetController> _graceTimer;
};

}  // namespace UI

using UI::HubSpecialEventController;
