#pragma once

#include "client/data/model/account/user_settings.h"
#include "client/response_error.h"

namespace QEL::Client::Service {

/// The settings that the server keeps with the account.
class UserSettingsService {
public:
    void GetSettings(Completion<Ptr<UserSettings>> done);
    void CompleteFTECheckpoint(const std::string& fte_id, Completion<Ptr<UserSettings>> done);
    void BatchUpdateFTE(const List<std::string>& fteList, Completion<Ptr<UserSettings>> done);
    /// The same, for what the player does not wait on: its errors are silent.
    void BatchUpdateFTEInBackground(const List<std::string>& fteList, Completion<Ptr<UserSettings>> done);

    /// These two wait for no answer: the record stays as the client set it, whatever the server says.
    void SaveOptions(const Ptr<UserSettings>& settings);
    void CompleteRateMyApp(const Ptr<UserSettings>& settings);
};

}  // namespace QEL::Client::Service
