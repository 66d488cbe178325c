/*
 * Keeps the option to show apart from the label that shows it, so that an animated change can swap
 * the text in mid-slide. An arrow click reaches the subclass's override, which starts the slide
 * through the base method and then stores the new text with `StepToOption`; the clip's
 * `ChangeValue` brings it to the label.
 */
#include "ui/framework/widgets/buttons/arrow_selector_widget_controller.h"

#include "base/type.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"

namespace UI {

void ArrowSelectorWidgetController::Describe(base::Type<ArrowSelectorWidgetController>& type)
{
    using Self = ArrowSelectorWidgetController;
    type.Base<Component>()
        .Field("ArrowSelectorAnimator", &Self::_ArrowSelectorAnimator)
        .Field("CurrentOptionText", &Self::_CurrentOptionText)
        .Field("AnimateOut", &Self::_AnimateOut)
        .Method("NextArrowClicked", &Self::NextArrowClicked)
        .Method("PreviousArrowClicked", &Self::PreviousArrowClicked)
        .Method("ChangeValue", &Self::ChangeValue);
}

void ArrowSelectorWidgetController::UpdateLabel()
{
    _CurrentOptionText->SetText(_currentOption);
}

void ArrowSelectorWidgetController::ShowOption(std::string option)
{
    _currentOption = std::move(option);
    UpdateLabel();
}

void ArrowSelectorWidgetController::StepToOption(std::string option)
{
    _currentOption = std::move(option);
    if (!_AnimateOut)
        UpdateLabel();
}

void ArrowSelectorWidgetController::Slide(std::string_view clip)
{
    // Without animation `StepToOption` updates the label itself, so no clip is needed.
    if (!_AnimateOut)
        return;
    // A slide that is under way may be past its `ChangeValue`, and would leave the old option showing.
    _ArrowSelectorAnimator->Stop();
    _ArrowSelectorAnimator->Play(clip);
    _ArrowSelectorAnimator->PlayQueued(CLIP_IDLE);
}

}  // namespace UI
