#include "platform/services/social_network.h"

#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"

namespace platform::SocialNetwork {

bool IsInitialized()
{
    return StandIn::State().SocialNetworkStarted;
}

void Initialize(std::function<void()> done)
{
    StandIn::Record("SocialNetwork.Initialize");
    StandIn::Answer([done = std::move(done)] {
        // Set before `done`, so the callback finds `IsInitialized` true. Until the answer runs, it
        // stays false.
        StandIn::State().SocialNetworkStarted = true;
        done();
    });
}

void ActivateApp()
{
    StandIn::Record("SocialNetwork.ActivateApp");
}

void LogIn(const std::vector<std::string>& readPermissions, std::function<void(LoginResult)> done)
{
    StandIn::Record("SocialNetwork.LogIn", base::Json::ArrayOf(readPermissions));
    StandIn::Answer([done = std::move(done)] {
        // The player's name serves as the access token. Without one the login fails: the flag is
        // cleared, even after an earlier success, and the token is empty.
        const std::string player = Settings::Get("social_network.player").TextOr("");
        StandIn::State().SocialNetworkLoggedIn = !player.empty();
        done({.AccessToken = player});
    });
}

bool IsLoggedIn()
{
    return StandIn::State().SocialNetworkLoggedIn;
}

void LogOut()
{
    StandIn::Record("SocialNetwork.LogOut");
    StandIn::State().SocialNetworkLoggedIn = false;
}

void LogAppEvent(std::string_view name)
{
    StandIn::Record("SocialNetwork.LogAppEvent", name);
}

void LogPurchase(float amount, const std::string& currency, const base::Json& parameters)
{
    StandIn::Record("SocialNetwork.LogPurchase",
        base::Json::Object({{"amount", amount}, {"currency", currency}, {"parameters", parameters}}));
}

}  // namespace platform::SocialNetwork
