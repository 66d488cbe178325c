/*
 * Keeps an index into a list of texts and hands the chosen text to the base class, which shows it
 * at once or during a slide.
 */
#include "ui/framework/widgets/buttons/arrow_list_selector_widget.h"

#include "base/type.h"

namespace UI {

void ArrowListSelectorWidget::Init(List<std::string> options)
{
    _options = std::move(options);
    _currentIndex = 0;
    ShowOption(_options.front());
}

void ArrowListSelectorWidget::IncreaseSelection()
{
    if (_options.IsEmpty())
        return;
    ArrowSelectorWidgetController::IncreaseSelection();
    Step(1);
}

void ArrowListSelectorWidget::DecreaseSelection()
{
    if (_options.IsEmpty())
        return;
    ArrowSelectorWidgetController::DecreaseSelection();
    Step(-1);
}

void ArrowListSelectorWidget::Step(int step)
{
    // Adding the count keeps the remainder from going negative: of three options, a step back from
    // 0 gives (0 - 1 + 3) % 3 = 2.
    _currentIndex = (_currentIndex + step + _options.Count()) % _options.Count();
    StepToOption(_options[_currentIndex]);
}

REGISTER_TYPE(ArrowListSelectorWidget);

}  // namespace UI
