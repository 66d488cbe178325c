#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace UI {

/// Counts a label from one number to another. Use it through `RichTextExtension`.
class TextAnimController : public Component {
public:
    void Animate(const Ref<engine::Text>& label, std::string targetText, float time, bool delay);
    void AnimateNumbers(const Ref<engine::Text>& label, int startAmount, int targetAmount,
        std::function<void()> onComplete, float duration, float delayStart);
    /// With an empty text, the label stays at the number that it has reached.
    void StopAnimation(const std::string& targetText);

private:
    Routine AnimateRoutine(std::string targetText, float time, bool delay);
    Routine AnimateNumbersRoutine(
        int start, int target, std::function<void()> onComplete, float duration, float delayStart);
    /// Counts the numbers side by side, with "/" between them.
    Routine Count(List<int> from, List<int> to, float seconds);

    Ref<engine::Text> _labelText;
};

}  // namespace UI
