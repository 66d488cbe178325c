#include "platform/services/social_network.h"

#include "base/not_built.h"

namespace platform::SocialNetwork {

bool IsInitialized()
{
    NOT_BUILT();
    return false;
}

void Initialize(std::function<void()> done)
{
    NOT_BUILT();
    done();
}

void ActivateApp()
{
    NOT_BUILT();
}

void LogIn(const std::vector<std::string>&, std::function<void(LoginResult)> done)
{
    NOT_BUILT();
    done({});
}

}  // namespace platform::SocialNetwork
