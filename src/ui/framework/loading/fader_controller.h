#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
}

namespace QEL::Stavik::UI {

/// The cover that hides the game between modes. A fade lasts as long as the animator's state of that name.
class FaderController : public Component {
public:
    enum class State { FADE_IN_IDLE, FADING_OUT, FADE_OUT_IDLE, FADING_IN };

    static void Describe(base::Type<FaderController>& type);

    void Init(bool skipAnimation);
    /// With `hasThrobber` the cover goes just behind its last sibling, the loading view.
    void FadeOut(bool hasThrobber, std::function<void()> onComplete);
    /// The callback hears false when another fade has begun meanwhile, which keeps the cover.
    void FadeIn(std::function<void(bool isLastFade)> onFadeIn);
    State FaderState() const { return _faderState; }

    Ref<engine::Image> Image;
    Ref<engine::Animator> Animator;
    /// From the start of a fade-out to the end of the last fade-in.
    bool Fading = false;

private:
    void TriggerAnimator(std::string_view trigger, std::function<void()> onComplete);
    void ToggleTransparency(bool transparent);

    bool _skipAnimation = false;
    int _fadeOutCount = 0;
    int _fadeInCount = 0;
    State _faderState = State::FADE_IN_IDLE;
};

}  // namespace QEL::Stavik::UI
