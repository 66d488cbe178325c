#pragma once

#include <functional>
#include <string>

/// The platform's own account of the player. On the desktop it is the one that the setting "game_services.player"
/// names, if any.
namespace platform::GameServices {

/// What a sign-in asks the platform for.
struct Configuration {
    bool RequestIdToken = false;
    bool RequestServerAuthCode = false;
    bool ForceRefreshToken = false;
};

/// Makes this the default sign-in.
void Activate(const Configuration& configuration);

/// Proves to the back end who the player is. Empty when nobody is signed in.
std::string ServerAuthCode();
/// `done` may run on any thread.
void RequestAnotherServerAuthCode(bool reauthenticate, std::function<void(std::string code)> done);

}  // namespace platform::GameServices
