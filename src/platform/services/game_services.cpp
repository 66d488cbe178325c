#include "platform/services/game_services.h"

#include "platform/guid.h"
#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"

namespace platform::GameServices {
namespace {

std::string DeviceAccount()
{
    return Settings::Get("game_services.player").TextOr("");
}

}  // namespace

void Activate(const Configuration& configuration)
{
    StandIn::Record("GameServices.Activate",
        base::Json::Array(
            {configuration.RequestIdToken, configuration.RequestServerAuthCode, configuration.ForceRefreshToken}));
}

void Authenticate(std::function<void(bool succeeded)> done, bool silent)
{
    StandIn::Record("GameServices.Authenticate", base::Json::Object({{"silent", silent}}));
    StandIn::Answer([done = std::move(done)] {
        // The account is looked up when the answer runs, and the state is set before `done`, so
        // the callback already sees the new sign-in.
        StandIn::State().GameServicesSignedIn = !DeviceAccount().empty();
        done(IsAuthenticated());
    });
}

// Leaves the setting alone, so a later `Authenticate` can sign the same player in again.
void SignOut()
{
    StandIn::Record("GameServices.SignOut");
    StandIn::State().GameServicesSignedIn = false;
}

bool IsAuthenticated()
{
    return StandIn::State().GameServicesSignedIn;
}

std::string LocalUserId()
{
    return IsAuthenticated() ? DeviceAccount() : "";
}

// The player "ann" gives "ann:" and a new GUID, so two calls never return the same code.
std::string ServerAuthCode()
{
    // The sandbox takes what stands before the colon as the player's id.
    const std::string player = DeviceAccount();
    return player.empty() ? "" : player + ":" + Guid::New().ToText();
}

// `reauthenticate` is recorded but does not change the answer.
void RequestAnotherServerAuthCode(bool reauthenticate, std::function<void(std::string code)> done)
{
    StandIn::Record("GameServices.RequestAnotherServerAuthCode", reauthenticate);
    StandIn::Answer([done = std::move(done)] { done(ServerAuthCode()); });
}

void ReportProgress(const std::string& achievementId, float percent)
{
    StandIn::Record("GameServices.ReportProgress", base::Json::Array({achievementId, percent}));
}

// The answer is an empty list, whatever progress was reported.
void LoadAchievements(std::function<void(std::vector<Achievement>)> done)
{
    StandIn::Record("GameServices.LoadAchievements");
    StandIn::Answer([done = std::move(done)] { done({}); });
}

void ShowAchievements()
{
    StandIn::Record("GameServices.ShowAchievements");
}

void RequestPlayerStats()
{
    StandIn::Record("GameServices.RequestPlayerStats");
}

}  // namespace platform::GameServices
