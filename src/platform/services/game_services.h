#pragma once

#include <functional>
#include <string>
#include <vector>

/// The platform's own account of the player. On the desktop it is the one that the setting "game_services.player"
/// names, if any.
namespace platform::GameServices {

/// What a sign-in asks the platform for.
struct Configuration {
    bool RequestIdToken = false;
    bool RequestServerAuthCode = false;
    bool ForceRefreshToken = false;
};

struct Achievement {
    std::string Id;
    float Percent = 0;
};

/// Makes this the default sign-in.
void Activate(const Configuration& configuration);

/// A silent sign-in shows none of the platform's screens.
void Authenticate(std::function<void(bool succeeded)> done, bool silent);
void SignOut();
bool IsAuthenticated();
/// Empty when nobody is signed in.
std::string LocalUserId();

/// Proves to the back end who the player is. Empty when nobody is signed in.
std::string ServerAuthCode();
/// `done` may run on any thread.
void RequestAnotherServerAuthCode(bool reauthenticate, std::function<void(std::string code)> done);

void ReportProgress(const std::string& achievementId, float percent);
void LoadAchievements(std::function<void(std::vector<Achievement>)> done);
void ShowAchievements();
void RequestPlayerStats();

}  // namespace platform::GameServices
