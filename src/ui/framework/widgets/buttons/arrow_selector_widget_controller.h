#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}

namespace UI {

/// The base of the selectors that step through their options with two arrows.
class ArrowSelectorWidgetController : public Component {
public:
    static constexpr auto CLIP_SLIDE_LEFT = "ArrowSelectorWidgetSlideLeft";
    static constexpr auto CLIP_SLIDE_RIGHT = "ArrowSelectorWidgetSlideRight";
    static constexpr auto CLIP_IDLE = "ArrowSelectorWidgetIdle";

    static void Describe(base::Type<ArrowSelectorWidgetController>& type);

    void NextArrowClicked() { IncreaseSelection(); }
    void PreviousArrowClicked() { DecreaseSelection(); }
    /// The slide clips call this while the label is out of sight.
    void ChangeValue() { UpdateLabel(); }
    void UpdateLabel();

    virtual void IncreaseSelection() { Slide(CLIP_SLIDE_LEFT); }
    virtual void DecreaseSelection() { Slide(CLIP_SLIDE_RIGHT); }

protected:
    void ShowOption(std::string option);
    /// Leaves the showing to the slide, if there is one.
    void StepToOption(std::string option);

private:
    void Slide(std::string_view clip);

    Ref<engine::ClipPlayer> _ArrowSelectorAnimator;
    Ref<engine::Text> _CurrentOptionText;
    bool _AnimateOut = true;
    std::string _currentOption;
};

}  // namespace UI
