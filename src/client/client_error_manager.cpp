#include "client/client_error_manager.h"

#include "app/login/authenticate_android.h"
#include "app/modes/game_mode_manager.h"
#include "app/screens/title_screen_controller.h"
#include "base/log.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/kept_results.h"
#include "client/server_throbber.h"
#include "client/services/product_service.h"
#include "core/main_thread_manager.h"
#include "engine/scene/frame.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/alert_controller.h"
#include "ui/framework/windows/windows_manager.h"

#include <algorithm>
#include <optional>
#include <span>

namespace QEL::Client {
namespace {

/// From this many fatal errors in a row, each waits a while, so that a server in trouble is not hammered with logins.
constexpr int ErrorsBeforePausing = 3;
constexpr float PauseSeconds = 15;

const engine::ShutdownStep ForgetErrors{[] {
    ClientErrorManager::FatalErrorActive = false;
    ClientErrorManager::ResetErrorCounter();
}};

/// Messages that tell of something kept, which will still come about once the server answers again.
const std::string_view Kept[] = {KeptResults::KeptPurchaseMessage, KeptResults::KeptMessage,
    KeptResults::KeptBeforeNextMessage, KeptResults::KeptOverSignInMessage};

bool IsAmong(std::span<const std::string_view> messages, std::string_view message)
{
    return std::ranges::find(messages, message) != messages.end();
}

/// What is kept stands under a title that calls nothing a failure, and so does what has come about all the same.
std::string TitleFor(std::string_view message)
{
    if (message == Service::ProductService::ArrivedMessage)
        return "ID_PURCHASE_ARRIVED_TITLE";
    if (ClientManager::TellsSignInPaused(message))
        return "ID_SIGN_IN_PAUSED_TITLE";
    return IsAmong(Kept, message) ? "ID_ERROR_NOT_CONFIRMED_TITLE" : "ID_GLOBAL_ERROR";
}

/// The message id of the alert of ours that stands on top telling of something kept, if one does.
std::optional<std::string> StandingKeptMessage()
{
    const auto windows = WindowsManager::Instance();
    const Ref<WindowController> top = windows ? windows->TopWindow(UILayer::CRITICAL) : nullptr;
    const auto alert = top ? top->GetComponent<AlertController>() : nullptr;
    if (!alert || alert->IsLasting() || !IsAmong(Kept, alert->MessageKey()))
        return std::nullopt;
    return alert->MessageKey();
}

bool IsResultAwaited()
{
    const auto client = ClientManager::Instance();
    return client && client->KeptResults() && client->KeptResults()->IsAwaited();
}

void CloseWindows()
{
    const auto windows = WindowsManager::Instance();
    if (!windows)
        return;
    for (const UILayer layer : {UILayer::POPUP, UILayer::OVERLAY, UILayer::DIALOGUE, UILayer::SCREEN})
        windows->CloseAllWindows(layer);
}

void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
    std::function<void()> action, bool lasting, std::function<void()> unanswered = {})
{
    base::LogInfo("Telling the player of an error: {}", message);
    Alert::Show({
        .Title = Localize(title),
        .Message = Localize(message),
        .MessageKey = message,
        .PrefabName = "UI/Windows/GenericPopupDialogue",
        .WindowActions = {std::move(action)},
        .ButtonInfo = {Localize(button)},
        .ShowClose = false,
        .Lasting = lasting,
        .Unanswered = std::move(unanswered),
    });
}

bool FatalAlertStands()
{
    const auto windows = WindowsManager::Instance();
    const Ref<SceneObject> open
        = windows ? windows->FindOpenWindow(ConstantsManager::CM::GENERIC_ALERT_TEMPLATE) : nullptr;
    const auto alert = open ? open->GetComponent<AlertController>() : nullptr;
    return alert && alert->IsLasting();
}

/// The session is over and its alert is the player's only way back to the title, so an alert that went without its
/// button comes back once; if that one goes too, the player is taken to the title without it, as the button would.
std::function<void()> ComeBack(
    const std::string& message, const std::string& button, const std::function<void()>& action, bool again)
{
    return [message, button, action, again] {
        MainThreadManager::QueueEvent([message, button, action, again] {
            if (!ClientErrorManager::FatalErrorActive || FatalAlertStands() || engine::IsQuitting())
                return;
            if (again)
                return action();
            ShowAlert(TitleFor(message), message, button, action, true, ComeBack(message, button, action, true));
        });
    };
}

void ReturnToTitleScreen()
{
    constexpr auto Title = GameModeManager::GameModeType::TitleScreenMode;
    const auto modes = GameModeManager::Instance();
    if (modes && modes->CurrentModeType != Title)
        return modes->SetMode(Title, nullptr, nullptr, true);

    UI::TitleScreenController::autoLogin = true;
    if (modes && modes->GameModeObject())
        modes->GameModeObject()->SendMessage("Refresh");
}

}  // namespace

void ClientErrorManager::EndSession()
{
    const auto client = ClientManager::Instance();
    client->Disconnect(false);
    client->Close();
    client->StopHeartbeat();
    if (const auto signIn = AuthenticationManager::Instance())
        signIn->initialized = false;
    if (const auto tutorial = FtueManager::Instance())
        tutorial->Destroy();
}

void ClientErrorManager::HandleFatalError(const std::string& message)
{
    if (FatalErrorActive)
        return;
    if (const auto client = ClientManager::Instance())
        return client->EndSessionOnFatalError(message);
    HandleFatalError(message, "ID_BUTTON_CONTINUE", OnConfirmQuit);
}

void ClientErrorManager::HandleFatalError(
    const std::string& message, const std::string& button, std::function<void()> action)
{
    if (std::exchange(FatalErrorActive, true))
        return;
    if (++_errorsReceived < ErrorsBeforePausing)
        return ShowFatalError(message, button, std::move(action));
    // The session is over now, even if the player is told of it only later.
    EndSession();
    const auto self = ClientManager::Instance()->GetOrAddComponent<ClientErrorManager>();
    self->StartRoutine(self->ShowFatalErrorAfterPause(message, button, std::move(action)));
}

void ClientErrorManager::HandleError(const Ptr<ResponseError>& error)
{
    if (error->statusCode >= ClientErrorCodes::SERVER_ERROR)
        HandleFatalError(error->message);
}

Routine ClientErrorManager::ShowFatalErrorAfterPause(
    std::string message, std::string button, std::function<void()> action)
{
    ServerThrobber::Show(true);
    co_await Seconds(PauseSeconds);
    ServerThrobber::Hide(true);
    ShowFatalError(message, button, std::move(action));
}

void ClientErrorManager::ShowFatalError(
    const std::string& message, const std::string& button, std::function<void()> action)
{
    // The requests that are about to be canceled will never hide their throbbers.
    WindowsManager::ClearThrobbers();
    // What is kept until the server answers again holds as well for a server that has gone away: an alert that
    // says so stays as it reads, so that its words do not change under the player, and one who waits for a result
    // is told that it is kept. Either becomes the session's last word.
    const bool isServerAway = ResponseError::TellsServerAway(message);
    const std::optional<std::string> standing = isServerAway ? StandingKeptMessage() : std::nullopt;
    const bool isAwaited = isServerAway && IsResultAwaited();
    const std::string told = standing ? *standing : isAwaited ? KeptResults::KeptMessage : message;
    // A screen's alert on the same template would be set up again where it stands, in a layer that the next mode
    // change sweeps away, which would leave the player in a game without a session. This one goes on top.
    if (const auto windows = WindowsManager::Instance(); windows && !standing) {
        if (const Ref<SceneObject> open = windows->FindOpenWindow(ConstantsManager::CM::GENERIC_ALERT_TEMPLATE))
            Destroy(open);
    }
    // The screens under it live on until the player goes back to the title, and may tell of errors of their own.
    ShowAlert(TitleFor(told), told, button, action, true, ComeBack(told, button, action, false));
    EndSession();
}

void ClientErrorManager::ShowErrorMessage(const std::string& message)
{
    ShowErrorMessage(TitleFor(message), message, "ID_BUTTON_CONTINUE", [] {});
}

void ClientErrorManager::ShowErrorMessage(
    const std::string& title, const std::string& message, const std::string& button, std::function<void()> action)
{
    ShowAlert(title, message, button, std::move(action), false);
}

void ClientErrorManager::ShowErrorMessage(const std::string& title, const std::string& message,
    const std::string& button, std::function<void()> action, std::function<void()> gone)
{
    const auto answered = [action = std::move(action), gone] {
        if (action)
            action();
        if (gone)
            gone();
    };
    ShowAlert(title, message, button, answered, false, std::move(gone));
}

std::string ClientErrorManager::TitleOf(const std::string& message)
{
    return TitleFor(message);
}

void ClientErrorManager::ShowQuitGameMessage()
{
    ShowErrorMessage("ID_FORCEQUIT_TITLE", "ID_FORCEQUIT_MESSAGE", "ID_QUITGAME_QUIT", engine::Quit);
}

void ClientErrorManager::OnConfirmQuit()
{
    AuthenticateAndroid::checkSignInDeclined = false;
    FatalErrorActive = false;
    WindowsManager::ClearThrobbers();
    CloseWindows();
    ReturnToTitleScreen();
    ClientManager::ResetChatConnection();
}

}  // namespace QEL::Client
