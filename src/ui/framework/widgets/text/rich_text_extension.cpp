/*
 * Runs text and number animations through a `TextAnimController` on the label's own object.
 * Starting one adds the controller if the label has none, and later calls find the same one again.
 */
#include "ui/framework/widgets/text/rich_text_extension.h"

#include "engine/ui/text.h"
#include "ui/framework/widgets/text/text_anim_controller.h"

namespace UI::RichTextExtension {

void Animate(const Ref<engine::Text>& label, std::string targetText, float time, bool delay)
{
    label->GetOrAddComponent<TextAnimController>()->Animate(label, std::move(targetText), time, delay);
}

void Animate(const Ref<engine::Text>& label, int startAmount, int targetAmount, std::function<void()> onComplete,
    float duration, float delayStart)
{
    label->GetOrAddComponent<TextAnimController>()->AnimateNumbers(
        label, startAmount, targetAmount, std::move(onComplete), duration, delayStart);
}

void StopAnimation(const Ref<engine::Text>& label)
{
    // Looks the controller up without adding one, so a label that was never animated is left as it
    // is.
    if (const auto controller = label->GetComponent<TextAnimController>())
        controller->StopAnimation({});
}

void SkipAnimation(const Ref<engine::Text>& label)
{
    StopAnimation(label);
}

}  // namespace UI::RichTextExtension
