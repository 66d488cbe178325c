/*
 * Animates a level bar through any number of level gains, one `GrowTo` at a time.
 */
#include "ui/screens/heroes/management/level_bar.h"

#include "engine/ui/text.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"

namespace UI {

namespace {

Routine GrowTo(Ref<ProgressBarWidgetController> bar, float target)
{
    if (!bar)
        co_return;
    // A bar that is asked to grow backwards never calls back.
    if (target < bar->Fraction()) {
        bar->Set(target);
        co_return;
    }
    // Shared with the callback, which may outlive this routine.
    const auto grown = std::make_shared<bool>();
    bar->Grow(target, [grown] { *grown = true; });
    while (bar && !*grown)
        co_await NextFrame();
}

}  // namespace

// From 3 to 5 with fraction 0.4, the bar fills, shows 4 and empties, fills, shows 5 and empties,
// then grows to 0.4. With equal levels only the last step runs.
Routine GrowThroughLevels(
    Ref<ProgressBarWidgetController> bar, Ref<engine::Text> text, int from, int to, float fraction)
{
    for (int level = from + 1; level <= to; ++level) {
        co_await GrowTo(bar, 1);
        if (!bar)
            co_return;
        text->SetText(std::to_string(level));
        bar->Set(0);
    }
    co_await GrowTo(bar, fraction);
}

}  // namespace UI
