#pragma once

#include "base/ref.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}

/// Counts any label up or down. A new count takes over from a running one; a hidden label gets its target at once.
namespace UI::RichTextExtension {

/// From what the label shows, which must be a plain number such as "120" or a pair such as "3/10".
/// With `delay` it waits a second first.
void Animate(const Ref<engine::Text>& label, std::string targetText, float time, bool delay = false);
void Animate(const Ref<engine::Text>& label, int startAmount, int targetAmount, std::function<void()> onComplete,
    float duration, float delayStart = 0);

/// Both leave the label at the number that it has reached.
void StopAnimation(const Ref<engine::Text>& label);
void SkipAnimation(const Ref<engine::Text>& label);

}  // namespace UI::RichTextExtension

namespace RichTextExtension = UI::RichTextExtension;
