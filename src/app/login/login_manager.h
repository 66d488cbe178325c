#pragma once

#include "client/client_listener.h"

/// Starts the login, and shows its progress on the title screen.
class LoginManager : public Singleton<LoginManager, ClientListener> {
public:
    using UpdateTitleText = std::function<void(const std::string& line)>;

    /// `func` is shown each line of the log. It may be empty.
    void Login(UpdateTitleText func);
    void AppendLog(const std::string& line);

protected:
    void Tick() override;

private:
    std::string _log;
    UpdateTitleText _titleTextCallback;
};
