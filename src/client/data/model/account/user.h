#pragma once

#include <string>

#include "base/describe.h"

namespace QEL::Client::Model {

/// A sign-in service that is linked to the account.
struct UserAuthService {
    static void Describe(base::Type<UserAuthService>& type);

    std::string ID;
    std::string Token;
};

/// The proof of a Game Center sign-in.
struct GameCenterInfo {
    static void Describe(base::Type<GameCenterInfo>& type);

    std::string publicKeyUrl;
    std::string timestamp;
    std::string signature;
    std::string salt;
    std::string playerID;
    std::string alias;
    std::string bundleID;
};

/// The device, as a login describes it.
struct DeviceConfig {
    static void Describe(base::Type<DeviceConfig>& type);
    /// Without `Pixels`.
    static Ptr<DeviceConfig> OfThisDevice();

    std::string Model;
    std::string GPU;
    std::string CPU;
    std::string OS;
    int Ram = 0;  ///< In megabytes.
    int Pixels = 0;
};

/// The player's account, and also the body of every login request.
class User {
public:
    static void Describe(base::Type<User>& type);

    static Ptr<User> GuestUser();
    static Ptr<User> FacebookLogin(std::string accessToken);
    static Ptr<User> GameCenterLogin(Ptr<GameCenterInfo> info);
    static Ptr<User> GooglePlayLogin(std::string token, const std::string& name);

    User() = default;
    User(std::string email, std::string password);
    explicit User(std::string accessToken);

    /// Fills in the device and the locale.
    void UpdateUserInfo();

    std::string Id;
    std::string Name;
    std::string Nickname;
    std::string SelectedCharacter;
    std::string Email;
    std::string Password;
    int TimeZone = 0;  ///< Whole hours east of UTC.
    std::string Platform;
    std::string PushToken;
    std::string Language;
    std::string Country;
    List<std::string> Tags;
    Ptr<UserAuthService> Facebook;
    Ptr<UserAuthService> GameCenter;
    Ptr<UserAuthService> Google;
    Ptr<Model::DeviceConfig> DeviceConfig;
    bool Guest = false;
    int CreatedAt = 0;
    std::string FyId;
    int MonthlyLogins = 0;  ///< The current day of the login calendar.
    int TotalDailyLogins = 0;
    bool RequireConsent = false;
    std::string GuestToken;  ///< Travels in a header, never in the body.
    int _expireTokenMin = 0;
    Ptr<GameCenterInfo> _gcInfo;
    std::string _gpToken;
};

}  // namespace QEL::Client::Model

using QEL::Client::Model::DeviceConfig;
using QEL::Client::Model::GameCenterInfo;
using QEL::Client::Model::User;
using QEL::Client::Model::UserAuthService;
