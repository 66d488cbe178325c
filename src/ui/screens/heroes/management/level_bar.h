#pragma once

#include "base/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Text;
}

namespace UI {

class ProgressBarWidgetController;

/// Fills the bar once for each level gained, counting them in the text, and then up to `fraction`.
/// It ends early when the bar goes away.
Routine GrowThroughLevels(
    Ref<ProgressBarWidgetController> bar, Ref<engine::Text> text, int from, int to, float fraction);

}  // namespace UI
