/*
 * Builds one request per operation as a chain that ends in `Get` or `Post`. The reads and
 * tutorial-style updates pass the caller's completion straight to that last step, while the two
 * saves at the end pass none.
 */
#include "client/services/user_settings_service.h"

#include "client/services/service.h"

namespace QEL::Client::Service {

void UserSettingsService::GetSettings(Completion<Ptr<UserSettings>> done)
{
    At("/settings")->Get(done);
}

void UserSettingsService::CompleteFTECheckpoint(const std::string& fte_id, Completion<Ptr<UserSettings>> done)
{
    At("/fte/checkpoint")->Body({{"fte_id", fte_id}})->Post(done);
}

void UserSettingsService::BatchUpdateFTE(const List<std::string>& fteList, Completion<Ptr<UserSettings>> done)
{
    At("/fte/batchUpdateFte")->Body({{"fte_list", base::Json::ArrayOf(fteList)}})->Post(done);
}

// Has the same route and body as `BatchUpdateFTE`, so a change to one belongs in the other too.
void UserSettingsService::BatchUpdateFTEInBackground(
    const List<std::string>& fteList, Completion<Ptr<UserSettings>> done)
{
    At("/fte/batchUpdateFte")->Body({{"fte_list", base::Json::ArrayOf(fteList)}})->Background()->Post(done);
}

// Sends the whole `Options` object, not just what changed.
void UserSettingsService::SaveOptions(const Ptr<UserSettings>& settings)
{
    At("/settings/options")->Body({{"options", base::ToJson(settings->Options)}})->Post();
}

void UserSettingsService::CompleteRateMyApp(const Ptr<UserSettings>& settings)
{
    // Set before the request goes out, so the client sees it at once.
    settings->RateMyAppComplete = true;
    At("/settings/rate-my-app")->Background()->Get();
}

}  // namespace QEL::Client::Service
