/*
 * Gives access to the text component on the same object, looking it up on each call and keeping no
 * state of its own.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace QEL::Stavik::UI {

/// Writes through to the text on its object.
class TextController : public Component {
public:
    // The accessors below use the result unchecked, so the object must carry a text.
    Ref<engine::Text> textComponent() const { return GetComponent<engine::Text>(); }

    const std::string& text() const { return textComponent()->GetText(); }
    void SetText(const std::string& text) { textComponent()->SetText(text); }
    Color color() const { return textComponent()->GetColor(); }
    void SetColor(Color color) { textComponent()->SetColor(color); }
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::TextController;
