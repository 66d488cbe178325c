/*
 * Covers the screen and uncovers it again, through animator triggers or, with animation skipped,
 * by setting the image's alpha at once. FadeOut activates the object, and FadeIn deactivates it at
 * its end unless another fade is still running. The two counts of running fades decide that, and
 * the caller's callback runs after state and counts are up to date.
 */
#include "ui/framework/loading/fader_controller.h"

#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace QEL::Stavik::UI {

namespace CM = ConstantsManager::CM;

void FaderController::Describe(base::Type<FaderController>& type)
{
    type.Base<Component>().Field("Image", &FaderController::Image).Field("Animator", &FaderController::Animator);
}

void FaderController::Init(bool skipAnimation)
{
    _skipAnimation = skipAnimation;
    if (skipAnimation)
        Animator->SetEnabled(false);
    Object()->SetActive(false);
}

void FaderController::FadeOut(bool hasThrobber, std::function<void()> onComplete)
{
    const int lastPlace = Object()->Parent()->ChildCount() - 1;
    // Among five siblings the cover goes to index 3 with a throbber and to 4 without; the max
    // keeps an only child at 0.
    Object()->SetSiblingIndex(hasThrobber ? std::max(lastPlace - 1, 0) : lastPlace);
    Object()->SetActive(true);
    // Set before the trigger, because a skipped animation completes inside TriggerAnimator, and
    // its idle state would otherwise be overwritten.
    _faderState = State::FADING_OUT;
    Fading = true;
    ++_fadeOutCount;

    TriggerAnimator(CM::TRIGGER_FADE_OUT, [this, onComplete = std::move(onComplete)] {
        _faderState = State::FADE_OUT_IDLE;
        --_fadeOutCount;
        if (onComplete)
            onComplete();
    });
}

void FaderController::FadeIn(std::function<void(bool)> onFadeIn)
{
    _faderState = State::FADING_IN;
    ++_fadeInCount;

    TriggerAnimator(CM::TRIGGER_FADE_IN, [this, onFadeIn = std::move(onFadeIn)] {
        _faderState = State::FADE_IN_IDLE;
        --_fadeInCount;
        // When a fade-out that began during this fade-in is still running, `_fadeOutCount` is 1,
        // so the cover stays active.
        const bool isLastFade = _fadeInCount == 0 && _fadeOutCount == 0;
        if (isLastFade) {
            Object()->SetActive(false);
            Fading = false;
        }
        if (onFadeIn)
            onFadeIn(isLastFade);
    });
}

void FaderController::TriggerAnimator(std::string_view trigger, std::function<void()> onComplete)
{
    if (_skipAnimation) {
        ToggleTransparency(trigger != CM::TRIGGER_FADE_OUT);
        onComplete();
    } else {
        StartRoutine(AnimatorExtension::TriggerWithCallback(Animator, std::string(trigger), std::move(onComplete)));
    }
}

void FaderController::ToggleTransparency(bool transparent)
{
    Image->SetAlpha(transparent ? 0 : 1);
}

}  // namespace QEL::Stavik::UI
