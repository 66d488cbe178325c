/*
 * Collects the buttons with a non-empty drawn rectangle under each of two roots, then compares
 * them pair by pair and words a line for each pair that overlaps by more than the slack.
 */
#include "tests/support/button_overlaps.h"

#include "engine/ui/canvas_walk.h"
#include "engine/ui/widgets/button.h"

#include <fmt/format.h>

namespace {

struct ShownButton {
    std::string Path;
    engine::Rect Drawn;
};

List<ShownButton> ButtonsShownUnder(const Ref<SceneObject>& root)
{
    List<ShownButton> shown;
    for (const Ref<engine::Button>& button : root->GetComponentsInChildren<engine::Button>()) {
        const engine::Rect drawn = engine::DrawnRectOf(button->Object());
        if (!drawn.IsEmpty())
            shown.Add({button->Object()->Path(), drawn});
    }
    return shown;
}

}  // namespace

List<std::string> ButtonsOverButtons(const Ref<SceneObject>& over, const Ref<SceneObject>& under)
{
    // Rounding lets neighbours touch.
    constexpr float Slack = 1;
    // Gathered once, since walking the tree again for each upper button would give the same list.
    const List<ShownButton> below = ButtonsShownUnder(under);
    List<std::string> overlaps;
    for (const ShownButton& top : ButtonsShownUnder(over)) {
        for (const ShownButton& other : below) {
            const engine::Rect shared = top.Drawn.Intersection(other.Drawn);
            // Both sides must exceed the slack: a shared strip 40 wide and 1 high is ignored, a
            // patch 2 by 2 is reported.
            if (shared.width > Slack && shared.height > Slack)
                overlaps.Add(fmt::format("{} at {:.0f} {:.0f} {:.0f} {:.0f} lies on {} at {:.0f} {:.0f} {:.0f} {:.0f}",
                    top.Path, top.Drawn.x, top.Drawn.y, top.Drawn.width, top.Drawn.height, other.Path, other.Drawn.x,
                    other.Drawn.y, other.Drawn.width, other.Drawn.height));
        }
    }
    return overlaps;
}
