#pragma once

#include "ui/framework/windows/window_controller.h"

namespace UI {

/// Starts the login from a button. Whichever is pressed, it is the ordinary login.
class LoginOptionsController : public WindowController {
public:
    static void Describe(base::Type<LoginOptionsController>& type);

    void LoginFacebook();
    void LoginGoogle();

private:
    void LoginAndClose();
};

}  // namespace UI
