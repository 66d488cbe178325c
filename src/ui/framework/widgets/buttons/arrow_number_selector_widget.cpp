/*
 * Steps a number by a fixed amount between two bounds and hands it as text to the base class.
 * Arrow steps call the change callback; `Init` and `SetSelection` do not.
 */
#include "ui/framework/widgets/buttons/arrow_number_selector_widget.h"

#include "base/type.h"

namespace UI {

void ArrowNumberSelectorWidget::Describe(base::Type<ArrowNumberSelectorWidget>& type)
{
    type.Base<ArrowSelectorWidgetController>()
        .Field("IncrementAmount", &ArrowNumberSelectorWidget::_IncrementAmount)
        .Field("MinAmount", &ArrowNumberSelectorWidget::_minAmount)
        .Field("MaxAmount", &ArrowNumberSelectorWidget::_maxAmount);
}

void ArrowNumberSelectorWidget::Init(int minValue, int maxValue, int startValue, Delegate<> onChange)
{
    _minAmount = minValue;
    _maxAmount = maxValue;
    _onChange = std::move(onChange);
    _initialized = true;
    SetSelection(minValue < startValue && startValue < maxValue ? startValue : minValue);
}

void ArrowNumberSelectorWidget::OnStarted()
{
    // Falls back on the described bounds unless the owner called `Init` first, whose values this
    // would otherwise overwrite.
    if (!_initialized)
        Init(_minAmount, _maxAmount, _minAmount);
}

void ArrowNumberSelectorWidget::SetSelection(int amount)
{
    _currentAmount = amount;
    ShowOption(std::to_string(amount));
}

void ArrowNumberSelectorWidget::IncreaseSelection()
{
    ArrowSelectorWidgetController::IncreaseSelection();
    const int next = _currentAmount + _IncrementAmount;
    // With a step of 25 and bounds 0 and 100, 90 leads to 115 and so to 0: a step that overshoots
    // wraps without stopping at the maximum.
    StepTo(next > _maxAmount ? _minAmount : next);
}

void ArrowNumberSelectorWidget::DecreaseSelection()
{
    ArrowSelectorWidgetController::DecreaseSelection();
    const int next = _currentAmount - _IncrementAmount;
    StepTo(next < _minAmount ? _maxAmount : next);
}

void ArrowNumberSelectorWidget::StepTo(int amount)
{
    _currentAmount = amount;
    StepToOption(std::to_string(amount));
    _onChange();
}

}  // namespace UI
