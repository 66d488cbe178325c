/*
 * Measures a chat row by building a real one, filling it and reading its layout, then destroys it.
 * `ChatRowLengths` keeps the results, so a row with a known key is not built again.
 */
#include "ui/screens/social/chat_row_length.h"

#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"

#include <fmt/format.h>

namespace UI {

float ChatRowLength(std::string_view rowPath, Vec2 size, const Ref<SceneObject>& parent,
    const std::function<void(const Ref<SceneObject>& row)>& fill)
{
    const Ref<SceneObject> row = UIManager::Create(rowPath, parent);
    if (!row)
        return size.y;
    const Ref<engine::RectTransform> rect = engine::RectTransform::Of(row);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    fill(row);
    // The layout must run after `fill`, or the sizes read below would not be those of the filled
    // row.
    engine::UpdateLayout();
    float length = size.y;
    if (const Ref<SceneObject> message = row->FindDescendant("Message")) {
        // With a row of 100, a message area of 40 and words that need 70, the length is 100 - 40 +
        // 70 = 130.
        if (const Ref<engine::Text> text = message->GetComponent<engine::Text>())
            length = size.y - text->Area().height + text->PreferredHeight();
    }
    // Not drawn on the way out.
    row->SetActive(false);
    Destroy(row);
    return length;
}

float ChatRowLengths::Of(const std::string& what, std::string_view rowPath, Vec2 size, const Ref<SceneObject>& parent,
    const std::function<void(const Ref<SceneObject>& row)>& fill)
{
    // Template and usual height are not in the key, so one cache should serve rows that share
    // both.
    const std::string key = fmt::format("{}|{}", size.x, what);
    if (const auto known = _known.find(key); known != _known.end())
        return known->second;
    return _known[key] = ChatRowLength(rowPath, size, parent, fill);
}

}  // namespace UI
