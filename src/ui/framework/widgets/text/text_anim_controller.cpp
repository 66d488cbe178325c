/*
 * Counts a label towards its target by rewriting its text once a frame. Both entry points store
 * the label and start a routine. The routine works out the start and end numbers, leaves the
 * frames in between to `Count`, and then writes the exact final text itself. The routines reach
 * the label through `_labelText`, so one component serves one label at a time, and a new count
 * stops the running one before it starts.
 */
#include "ui/framework/widgets/text/text_anim_controller.h"

#include "base/log.h"
#include "base/text.h"
#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace UI {
namespace {

constexpr float DelaySeconds = 1;

/// Empty unless every part is a whole number.
List<int> ParseNumbers(const List<std::string>& parts)
{
    List<int> numbers;
    for (const std::string& part : parts) {
        const std::optional<int> number = base::ParseInt(part);
        if (!number)
            return {};
        numbers.Add(*number);
    }
    return numbers;
}

}  // namespace

REGISTER_TYPE(TextAnimController);

void TextAnimController::Animate(const Ref<engine::Text>& label, std::string targetText, float time, bool delay)
{
    _labelText = label;
    // On an inactive object nothing is counted: the label gets its target at once.
    if (!Object()->IsActiveInHierarchy()) {
        label->SetText(targetText);
        return;
    }
    StopAllRoutines();
    StartRoutine(AnimateRoutine(std::move(targetText), time, delay));
}

Routine TextAnimController::AnimateRoutine(std::string targetText, float time, bool delay)
{
    // The start is read from the label when the routine runs, so a count that takes over goes on
    // from the number then on screen.
    const List<std::string> shownParts = base::Split(_labelText->GetText(), '/');
    const List<std::string> targetParts = base::Split(targetText, '/');
    const List<int> from = ParseNumbers(shownParts);
    const List<int> to = ParseNumbers(targetParts);

    const bool arePairs = shownParts.Count() == 2 && targetParts.Count() == 2;
    // "120" to "200" and "3/10" to "5/10" are counted. A single part that is no number, such as
    // "abc", is logged. A number that meets a pair, or a pair with a part that is no number, goes
    // straight to the target without a log.
    if (from.Count() != 1 && !arePairs) {
        base::LogError(
            "Unhandled text formats for TextAnimController: {}, {}", _labelText->Object()->Name(), targetText);
    } else if (!from.IsEmpty() && from.Count() == to.Count()) {
        if (delay)
            co_await Seconds(DelaySeconds);
        co_await Count(from, to, time);
    }
    _labelText->SetText(targetText);
}

void TextAnimController::AnimateNumbers(const Ref<engine::Text>& label, int startAmount, int targetAmount,
    std::function<void()> onComplete, float duration, float delayStart)
{
    _labelText = label;
    // This comes before the test below, so that an older count cannot write over a target that is
    // set at once.
    StopAllRoutines();
    if (startAmount != targetAmount && Object()->IsActiveInHierarchy()) {
        StartRoutine(AnimateNumbersRoutine(startAmount, targetAmount, std::move(onComplete), duration, delayStart));
        return;
    }
    // With nothing to count, or on an inactive object, the result and `onComplete` come within
    // this call, without `delayStart`.
    label->SetText(std::to_string(targetAmount));
    if (onComplete)
        onComplete();
}

Routine TextAnimController::AnimateNumbersRoutine(
    int start, int target, std::function<void()> onComplete, float duration, float delayStart)
{
    if (delayStart > 0)
        co_await Seconds(delayStart);
    co_await Count(List<int>{start}, List<int>{target}, duration);
    _labelText->SetText(std::to_string(target));
    if (onComplete)
        onComplete();
}

// Needs as many numbers in `to` as in `from`. Halfway from 3/10 to 5/10 it shows "4/10".
Routine TextAnimController::Count(List<int> from, List<int> to, float seconds)
{
    // With zero or negative `seconds` the loop never runs, so nothing is divided by zero and the
    // caller's final text shows at once.
    for (float elapsed = 0; elapsed < seconds;) {
        // The cap keeps a long last frame from counting past the target.
        elapsed = std::min(elapsed + engine::Time::Delta(), seconds);
        List<std::string> numbers;
        for (int i = 0; i < from.Count(); ++i)
            numbers.Add(std::to_string(base::ToInt(std::lerp<double>(from[i], to[i], elapsed / seconds))));
        _labelText->SetText(base::Join(numbers, "/"));
        co_await NextFrame();
    }
}

void TextAnimController::StopAnimation(const std::string& targetText)
{
    StopAllRoutines();
    if (_labelText && !targetText.empty())
        _labelText->SetText(targetText);
}

}  // namespace UI
