#pragma once

#include "base/json.h"

#include <functional>
#include <string>
#include <vector>

/// The social network's sign-in and app events. On the desktop the setting "social_network.player" names the account
/// that logs in; without one, the player backs out.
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
bool IsLoggedIn();
void LogOut();

void LogAppEvent(std::string_view name);
void LogPurchase(float amount, const std::string& currency, const base::Json& parameters);

}  // namespace platform::SocialNetwork
