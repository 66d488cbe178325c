/*
 * Silences music and ambience on the title screen and, if `autoLogin` is set, starts the login and
 * shows its progress lines in the loading text. `Refresh` does this work, both at the window's own
 * start and whenever it is called later. The flag is static and set from outside, so a refresh
 * that comes before it prepares the screen without logging in.
 */
#include "app/screens/title_screen_controller.h"

#include "app/login/login_manager.h"
#include "base/type.h"
#include "client/data/localization/localization_manager.h"
#include "engine/scene/frame.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"

namespace UI {
namespace {

// The flag belongs to no single window, so closing one does not reset it.
const engine::ShutdownStep ResetAutoLogin{[] { TitleScreenController::autoLogin = false; }};

}  // namespace

void TitleScreenController::Describe(base::Type<TitleScreenController>& type)
{
    type.Base<WindowController>()
        .OptionalField("LoadingText", &TitleScreenController::LoadingText)
        .OptionalField("LoginButton", &TitleScreenController::LoginButton)
        .OptionalField("Rating", &TitleScreenController::Rating)
        .Method("OpenLoginDialog", &TitleScreenController::OpenLoginDialog);
}

void TitleScreenController::OnStarted()
{
    WindowController::OnStarted();
    // Must come before `Refresh`, which returns at once while this is false.
    _started = true;
    Refresh();
}

void TitleScreenController::Refresh()
{
    // The start refreshes too, and would log in a second time.
    if (!_started)
        return;
    if (Rating && LocalizationManager::Locale() == "kr")
        Rating->SetActive(true);
    if (const auto audio = AudioManager::Instance()) {
        audio->StopMusic();
        audio->StopAmbience();
    }
    if (LoginButton)
        LoginButton->SetActive(false);
    // Play without a server has no login manager.
    if (const auto login = LoginManager::Instance(); login && autoLogin)
        login->Login(WhileAlive(this, [this](const std::string& line) { UpdateText(line); }));
}

// The text field is optional in the template; without it the line is dropped.
void TitleScreenController::UpdateText(const std::string& text)
{
    if (LoadingText)
        LoadingText->SetText(text);
}

void TitleScreenController::OpenLoginDialog()
{
    WindowsManager::Instance()->OpenWindow("UI/16.0_FTUE/16.2_LoginOptions", UILayer::POPUP);
}

}  // namespace UI
