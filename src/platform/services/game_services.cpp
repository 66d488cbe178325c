#include "platform/services/game_services.h"

#include "base/not_built.h"
#include "platform/guid.h"
#include "platform/storage/settings.h"

namespace platform::GameServices {

void Activate(const Configuration&)
{
    NOT_BUILT();
}

std::string ServerAuthCode()
{
    // The sandbox takes what stands before the colon as the player's id.
    const std::string player = Settings::Get("game_services.player").TextOr("");
    return player.empty() ? "" : player + ":" + Guid::New().ToText();
}

void RequestAnotherServerAuthCode(bool, std::function<void(std::string code)> done)
{
    done(ServerAuthCode());
}

}  // namespace platform::GameServices
