/*
 * Each of the two buttons sets its own flag in `Setup`, and both then start the same login and
 * close the window.
 */
#include "app/screens/login_options_controller.h"

#include "app/login/login_manager.h"
#include "app/setup.h"
#include "base/type.h"

namespace UI {

void LoginOptionsController::Describe(base::Type<LoginOptionsController>& type)
{
    type.Base<WindowController>()
        .Method("LoginFacebook", &LoginOptionsController::LoginFacebook)
        .Method("LoginGoogle", &LoginOptionsController::LoginGoogle);
}

void LoginOptionsController::LoginFacebook()
{
    // Set before `LoginAndClose`, because the login starts inside that call.
    Setup::FacebookLogin = true;
    LoginAndClose();
}

void LoginOptionsController::LoginGoogle()
{
    Setup::GameCenterLogin = true;
    LoginAndClose();
}

void LoginOptionsController::LoginAndClose()
{
    // Without a login manager nothing is started, but the window still closes.
    if (const auto login = LoginManager::Instance())
        login->Login(nullptr);
    Close();
}

}  // namespace UI
