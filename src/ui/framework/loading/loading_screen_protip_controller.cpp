/*
 * Shows a localised tip, or hides it for an empty id, and copes with any of its three references
 * being absent.
 */
#include "ui/framework/loading/loading_screen_protip_controller.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"

void LoadingScreenProtipController::Describe(base::Type<LoadingScreenProtipController>& type)
{
    type.Base<Component>()
        .OptionalField("ProtipObject", &LoadingScreenProtipController::ProtipObject)
        .OptionalField("ProtipText", &LoadingScreenProtipController::ProtipText)
        .OptionalField("ProtipAnimator", &LoadingScreenProtipController::ProtipAnimator)
        .Field("FreshSeconds", &LoadingScreenProtipController::FreshSeconds);
}

void LoadingScreenProtipController::SetProTip(std::string_view locID)
{
    if (ProtipObject)
        ProtipObject->SetActive(!locID.empty());
    // An empty id leaves the previous words in the text.
    if (ProtipText && !locID.empty())
        ProtipText->SetText(Localize(locID));
    // Checked after `ProtipObject` was switched on, so that a component on or below that object
    // already counts as active when its routine is to start.
    if (ProtipAnimator && !locID.empty() && IsActiveAndEnabled())
        StartRoutine(AnimatorExtension::SetBoolForTime(ProtipAnimator, "Fresh", FreshSeconds));
}
