#pragma once

#include "base/delegate.h"
#include "ui/framework/widgets/buttons/arrow_selector_widget_controller.h"

namespace UI {

/// Steps round a range of numbers: past one end it goes on at the other.
class ArrowNumberSelectorWidget : public ArrowSelectorWidgetController {
public:
    static void Describe(base::Type<ArrowNumberSelectorWidget>& type);

    /// It starts at the minimum unless the start lies strictly between the bounds.
    void Init(int minValue, int maxValue, int startValue, Delegate<> onChange = {});
    /// Takes any amount, and tells nobody.
    void SetSelection(int amount);
    int GetCurrentAmount() const { return _currentAmount; }

    void IncreaseSelection() override;
    void DecreaseSelection() override;

private:
    void OnStarted() override;
    void StepTo(int amount);

    int _IncrementAmount = 25;
    int _minAmount = 0;
    int _maxAmount = 250000;
    int _currentAmount = 0;
    Delegate<> _onChange;
    bool _initialized = false;
};

}  // namespace UI

using UI::ArrowNumberSelectorWidget;
