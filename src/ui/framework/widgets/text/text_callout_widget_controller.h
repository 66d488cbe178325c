#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}

namespace UI {

/// A short line that floats over the popups and goes away by itself.
class TextCalloutWidgetController : public Component {
public:
    static void Describe(base::Type<TextCalloutWidgetController>& type);

    static void ShowTextCallout(const std::string& text, std::function<void()> onComplete = {});
    void PlayAndClose(const std::string& calloutText, std::function<void()> onComplete);

private:
    Routine Play(std::function<void()> onComplete);

    Ref<engine::Text> _CalloutText;
    Ref<engine::ClipPlayer> _CalloutAnimator;
};

}  // namespace UI

using UI::TextCalloutWidgetController;
