#pragma once

#include <functional>
#include <string>
#include <vector>

/// The social network's sign-in and app events.
namespace platform::SocialNetwork {

/// Both are empty when the player backed out.
struct LoginResult {
    std::string Error;
    std::string AccessToken;
};

bool IsInitialized();
void Initialize(std::function<void()> done);
/// Reports that the app is in use.
void ActivateApp();
void LogIn(const std::vector<std::string>& readPermissions, std::function<void(LoginResult)> done);

}  // namespace platform::SocialNetwork
