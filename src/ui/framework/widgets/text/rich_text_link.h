#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace UI {

/// Opens a `<link="https://...">` of the text on its object when it is tapped.
class RichTextLink : public Component, public engine::IClickHandler {
public:
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnCreated() override;

    Ref<engine::Text> _text;
};

}  // namespace UI
