#include "tests/support/text_sizes.h"

#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

List<std::string> TextsShorterThan(float pixels, const Ref<SceneObject>& root)
{
    List<std::string> small;
    for (const engine::DrawnGraphic& drawn : engine::DrawnGraphics()) {
        const auto* text = dynamic_cast<const engine::Text*>(drawn.Drawn.Get());
        const Ref<SceneObject> object = drawn.Drawn->Object();
        if (!text || text->PlainText().empty() || drawn.Open.IsEmpty()
            || (root && object != root && !object->IsChildOf(root)))
            continue;
        for (const engine::Rect& line : engine::ScreenLinesOf(*text)) {
            if (line.height < pixels && !line.Intersection(drawn.Open).IsEmpty()) {
                small.Add(fmt::format("\"{}\" ({}) {:.1f} px", text->PlainText(), object->Path(), line.height));
                break;
            }
        }
    }
    return small;
}
