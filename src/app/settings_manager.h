#pragma once

#include "client/client_listener.h"
#include "client/data/model/account/user_settings.h"
#include "client/response_error.h"

/// The player's options and finished tutorials, as the back end keeps them.
class SettingsManager : public Singleton<SettingsManager, ClientListener> {
public:
    void GetSettings(Completion<Ptr<UserSettings>> done);
};
