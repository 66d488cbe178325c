/*
 * Declares a selector whose index wraps at both ends of its list.
 */
#pragma once

#include "ui/framework/widgets/buttons/arrow_selector_widget_controller.h"

namespace UI {

/// Steps round a list of texts.
class ArrowListSelectorWidget : public ArrowSelectorWidgetController {
public:
    void Init(List<std::string> options);
    int GetCurrentIndex() const { return _currentIndex; }

    void IncreaseSelection() override;
    void DecreaseSelection() override;

private:
    // Takes 1 or -1; the list must not be empty, as its count is the divisor.
    void Step(int step);

    List<std::string> _options;
    int _currentIndex = 0;
};

}  // namespace UI

using UI::ArrowListSelectorWidget;
