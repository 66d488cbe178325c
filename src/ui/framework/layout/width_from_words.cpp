#include "ui/framework/layout/width_from_words.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace QEL::Stavik::UI {

REGISTER_TYPE(WidthFromWords);

void WidthFromWords::Tick()
{
    const Ref<engine::Text> words = GetComponentInChildren<engine::Text>();
    if (!words || !words->IsActiveAndEnabled())
        return;
    // In its own units, which the text's may scale.
    const float scale = words->Object()->WorldScale().x / std::max(Object()->WorldScale().x, 1e-6f);
    const float margins = RectTransform()->Area().width - words->RectTransform()->Area().width * scale;
    // A little over, so that rounding never wraps the last word.
    SetPreferredWidth(std::max(0.0f, words->PreferredWidth() * scale + margins + 2));
}

}  // namespace QEL::Stavik::UI
