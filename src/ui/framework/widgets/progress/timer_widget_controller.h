#pragma once

#include "base/delegate.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace UI {

/// Counts down, once a second, to a time of the server's clock. Once hidden, it stands until the next `Init`.
class TimerWidgetController : public Component {
public:
    static void Describe(base::Type<TimerWidgetController>& type);

    /// Replaces a running countdown. A time that has passed expires inside this call.
    /// The caption says that something ends (`expireType`), or else that it becomes free.
    void Init(double time, Delegate<> onExpire, bool expireType);

    Ref<engine::Text> TimeLabel;
    Ref<engine::Text> PreTextLabel;
    /// How many of days, hours, minutes and seconds it shows.
    int MaxTimeUnits = 2;

private:
    Routine CountDownRoutine();
    double SecondsLeft() const;

    double _time = 0;
    Delegate<> _onExpire;
};

}  // namespace UI

using UI::TimerWidgetController;
