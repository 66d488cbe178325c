/*
 * Loads the callout template, puts it on the popup layer and has the component on it play its
 * animation once, after which the object destroys itself. Callers need only the static method,
 * since the instance that does the work comes from the template.
 */
#include "ui/framework/widgets/text/text_callout_widget_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "core/animator_extension.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

void TextCalloutWidgetController::Describe(base::Type<TextCalloutWidgetController>& type)
{
    type.Base<Component>()
        .Field("CalloutText", &TextCalloutWidgetController::_CalloutText)
        .Field("CalloutAnimator", &TextCalloutWidgetController::_CalloutAnimator);
}

void TextCalloutWidgetController::ShowTextCallout(const std::string& text, std::function<void()> onComplete)
{
    const Ref<SceneObject> callout = UIManager::LoadPrefab(ConstantsManager::CM::TEXT_CALLOUT_WIDGET_TEMPLATE);
    if (callout) {
        WindowsManager::Instance()->AddToCanvas(callout, UILayer::POPUP);
        callout->GetComponent<TextCalloutWidgetController>()->PlayAndClose(text, std::move(onComplete));
    } else if (onComplete) {
        // Without a template nothing will play, so completion is reported here, lest a caller wait
        // for it forever.
        onComplete();
    }
}

void TextCalloutWidgetController::PlayAndClose(const std::string& calloutText, std::function<void()> onComplete)
{
    _CalloutText->SetText(calloutText);
    StartRoutine(Play(std::move(onComplete)));
}

Routine TextCalloutWidgetController::Play(std::function<void()> onComplete)
{
    // The callback goes to the player along with the animation, and the object is destroyed only
    // once that wait is over.
    co_await AnimatorExtension::PlayWithCallback(_CalloutAnimator, std::move(onComplete));
    Destroy(Object());
}

}  // namespace UI
