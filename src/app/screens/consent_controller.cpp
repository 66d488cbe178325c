/*
 * Holds the player at a popup until the toggle is on and the button is pressed, then runs the
 * action given to `Ask`. The static `Ask` opens the window and hands the action to `SetUp`, which
 * keeps it and locks the button. From then on each change of the toggle goes through
 * `AllowConsent`, which keeps the button and the greying of the image in step.
 */
#include "app/screens/consent_controller.h"

#include "app/links.h"
#include "base/log.h"
#include "base/type.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "platform/services/browser.h"

namespace QEL::Stavik::UI {

void ConsentController::Describe(base::Type<ConsentController>& type)
{
    type.Base<WindowController>()
        .Field("Title", &ConsentController::Title)
        .Field("Message", &ConsentController::Message)
        .Field("ConsentToggle", &ConsentController::ConsentToggle)
        .Field("ConsentButton", &ConsentController::ConsentButton)
        .Field("_imageDesatController", &ConsentController::_imageDesatController)
        .Method("OnSelected", &ConsentController::OnSelected)
        .Method("OnClick", &ConsentController::OnClick)
        .Method("OpenPrivatePolicy", &ConsentController::OpenPrivatePolicy);
}

void ConsentController::Ask(Action onConsent)
{
    if (const auto window = WindowsManager::Open<ConsentController>("UI/Windows/ConsentPopupDialogue", UILayer::POPUP))
        window->SetUp(std::move(onConsent));
    else
        base::LogError("The consent window could not be opened");
}

void ConsentController::SetUp(Action callback)
{
    _callback = std::move(callback);
    // Locks the button without reading the toggle; the next `OnSelected` brings the two in line.
    AllowConsent(false);
}

void ConsentController::OnSelected()
{
    AllowConsent(ConsentToggle->IsOn());
}

void ConsentController::AllowConsent(bool allowed)
{
    _imageDesatController->SetDesaturation(allowed ? 0 : 1);
    ConsentButton->SetInteractable(allowed);
}

// With no callback held, a press does nothing and the window stays open.
void ConsentController::OnClick()
{
    // Taken out, so that a second tap during the outro cannot start a second login.
    if (const Action callback = std::exchange(_callback, nullptr)) {
        callback();
        Close();
    }
}

void ConsentController::OpenPrivatePolicy()
{
    platform::OpenInBrowser(Links::BuiltIn("privacy"));
}

}  // namespace QEL::Stavik::UI
