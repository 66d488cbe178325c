/*
 * Declares a tooltip that keeps its own copy of its config, since the action and the timer's ID
 * are used after `Init` has returned.
 */
#pragma once

#include "engine/scene/component.h"
#include "ui/framework/tooltips/tooltip_item_config.h"

namespace engine {
class Text;
}

namespace UI {
class ButtonBaseController;
class TimerWidgetController;
}

namespace QEL::Stavik::UI {

/// One tooltip: an explanation, perhaps with a button and a countdown.
class TooltipItemController : public Component {
public:
    static void Describe(base::Type<TooltipItemController>& type);

    void Init(TooltipItemConfig config, Delegate<> doneCallback);
    void OnClickButton();

    Ref<engine::Text> TooltipText;
    Ref<::UI::ButtonBaseController> TooltipButton;
    Ref<engine::Text> TootipButtonText;
    Ref<::UI::TimerWidgetController> TooltipTimer;

private:
    // Also serves as the timer's callback, so it may run many times after one `Init`.
    void InitTimer();

    TooltipItemConfig _config;
    Delegate<> _doneCallback;
};

}  // namespace QEL::Stavik::UI
