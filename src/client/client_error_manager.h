#pragma once

#include "client/response_error.h"
#include "engine/scene/singleton.h"

namespace QEL::Client {

/// Tells the player of errors. A fatal one ends the connection, and its button leads back to the title screen.
/// Messages, titles and buttons are localisation ids.
class ClientErrorManager : public Singleton<ClientErrorManager> {
public:
    /// A fatal error is showing or about to, and further ones are ignored.
    static inline bool FatalErrorActive = false;

    /// Counted among the sessions ended in a row, and the sign-in that its alert leads to waits as the count says
    /// (`ClientManager::EndSessionOnFatalError`).
    static void HandleFatalError(const std::string& message);
    /// The same, with a button of its own whose action is run in place of `OnConfirmQuit`, and must lead back to the
    /// title screen itself. Unlike the form above, it leaves the sessions ended in a row to the caller to count.
    static void HandleFatalError(const std::string& message, const std::string& button, std::function<void()> action);
    /// Fatal for a failure of the server itself; any other error is passed over.
    static void HandleError(const Ptr<ResponseError>& error);
    static void HandleError(const std::string& /*message*/) {}
    static void ResetErrorCounter() { _errorsReceived = 0; }

    static void ShowErrorMessage(const std::string& message);
    static void ShowErrorMessage(
        const std::string& title, const std::string& message, const std::string& button, std::function<void()> action);
    /// The same; `gone` runs once the alert has gone, after its button's action or when another alert took its window.
    static void ShowErrorMessage(const std::string& title, const std::string& message, const std::string& button,
        std::function<void()> action, std::function<void()> gone);
    /// The title under which `ShowErrorMessage(message)` tells it.
    static std::string TitleOf(const std::string& message);
    static void ShowQuitGameMessage();

    /// Resets the game to the title screen, which logs in again.
    static void OnConfirmQuit();
    /// Nothing more is sent with this session's token, and the heartbeat stops. The screens keep the last player until
    /// they close, and the next login builds everything anew.
    static void EndSession();

private:
    Routine ShowFatalErrorAfterPause(std::string message, std::string button, std::function<void()> action);
    static void ShowFatalError(const std::string& message, const std::string& button, std::function<void()> action);

    /// The fatal errors since the last successful answer.
    static inline int _errorsReceived = 0;
};

}  // namespace QEL::Client

using QEL::Client::ClientErrorManager;
