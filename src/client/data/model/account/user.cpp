/*
 * Builds the account object that login requests carry and maps it to its JSON keys. Each sign-in
 * variant starts from GuestUser, which fills in device and locale through UpdateUserInfo, and then
 * adds its own proof. UpdateUserInfo reads ClientManager and LocalizationManager, so the client
 * must exist and the language should be chosen before one of these objects is made. The default
 * constructor calls neither.
 */
#include "client/data/model/account/user.h"

#include "app/setup.h"
#include "base/clock.h"
#include "base/numbers.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/localization/localization_manager.h"
#include "platform/device/system_info.h"

namespace QEL::Client::Model {

namespace {

/// Short enough for a developer to see a token expire.
constexpr int DebugTokenMinutes = 7;

}  // namespace

void UserAuthService::Describe(base::Type<UserAuthService>& type)
{
    // OmitEmpty applies to the field named just before it, so a service with only a token is
    // written without an id.
    type.Field("id", &UserAuthService::ID).OmitEmpty().Field("token", &UserAuthService::Token).OmitEmpty();
}

void GameCenterInfo::Describe(base::Type<GameCenterInfo>& type)
{
    type.Field("publicKeyUrl", &GameCenterInfo::publicKeyUrl)
        .Field("timestamp", &GameCenterInfo::timestamp)
        .Field("signature", &GameCenterInfo::signature)
        .Field("salt", &GameCenterInfo::salt)
        .Field("playerID", &GameCenterInfo::playerID)
        .Field("alias", &GameCenterInfo::alias)
        .Field("bundleID", &GameCenterInfo::bundleID);
}

void DeviceConfig::Describe(base::Type<DeviceConfig>& type)
{
    type.Field("model", &DeviceConfig::Model)
        .Field("gpu", &DeviceConfig::GPU)
        .Field("cpu", &DeviceConfig::CPU)
        .Field("os", &DeviceConfig::OS)
        .Field("ram", &DeviceConfig::Ram)
        .Field("pixels", &DeviceConfig::Pixels);
}

Ptr<DeviceConfig> DeviceConfig::OfThisDevice()
{
    using platform::SystemInfo;
    // Pixels is not named here and keeps its default of 0.
    return New<DeviceConfig>(DeviceConfig{.Model = SystemInfo::DeviceModel(),
        .GPU = SystemInfo::GraphicsDeviceName(),
        .CPU = SystemInfo::ProcessorType(),
        .OS = SystemInfo::OperatingSystem(),
        .Ram = SystemInfo::MemoryMegabytes()});
}

void User::Describe(base::Type<User>& type)
{
    // Fields without OmitEmpty are written even when they hold nothing. GuestToken is left out of
    // the mapping on purpose of its use: it must not be added here, or it would end up in the
    // body.
    type.Field("_id", &User::Id)
        .OmitEmpty()
        .Field("name", &User::Name)
        .OmitEmpty()
        .Field("nickname", &User::Nickname)
        .OmitEmpty()
        .Field("sel_chr", &User::SelectedCharacter)
        .OmitEmpty()
        .Field("email", &User::Email)
        .OmitEmpty()
        .Field("password", &User::Password)
        .OmitEmpty()
        .Field("tz", &User::TimeZone)
        .Field("platform", &User::Platform)
        .Field("push_token", &User::PushToken)
        .Field("lang", &User::Language)
        .Field("country", &User::Country)
        .Field("tags", &User::Tags)
        .OmitEmpty()
        .Field("facebook", &User::Facebook)
        .Field("gamecenter", &User::GameCenter)
        .Field("google", &User::Google)
        .Field("device_config", &User::DeviceConfig)
        .Field("guest", &User::Guest)
        .Field("created_at", &User::CreatedAt)
        .Field("fy_id", &User::FyId)
        .OmitEmpty()
        .Field("monthly_logins", &User::MonthlyLogins)
        .Field("total_daily_logins", &User::TotalDailyLogins)
        .Field("require_consent", &User::RequireConsent)
        .Field("_expireTokenMin", &User::_expireTokenMin)
        .Field("_gcInfo", &User::_gcInfo)
        .Field("_gpToken", &User::_gpToken)
        .OmitEmpty();
}

User::User(std::string email, std::string password)
    : Email(std::move(email))
    , Password(std::move(password))
{
    UpdateUserInfo();
}

// The token goes to GuestToken and not into a mapped field, so the body shows only the device and
// the locale.
User::User(std::string accessToken)
    : GuestToken(std::move(accessToken))
{
    UpdateUserInfo();
}

Ptr<User> User::GuestUser()
{
    auto user = New<User>();
    user->UpdateUserInfo();
    return user;
}

Ptr<User> User::FacebookLogin(std::string accessToken)
{
    auto user = GuestUser();
    // Only the token is known at this point; the ID stays empty and is therefore omitted.
    user->Facebook = New<UserAuthService>(UserAuthService{.Token = std::move(accessToken)});
    return user;
}

Ptr<User> User::GameCenterLogin(Ptr<GameCenterInfo> info)
{
    auto user = GuestUser();
    // The proof goes into _gcInfo, apart from the GameCenter field, which holds a linked service.
    user->_gcInfo = std::move(info);
    return user;
}

Ptr<User> User::GooglePlayLogin(std::string token, const std::string& /*name*/)
{
    auto user = GuestUser();
    // As with Game Center, the token has its own field and Google stays null.
    user->_gpToken = std::move(token);
    return user;
}

void User::UpdateUserInfo()
{
    const base::DateTime now = base::Clock::UtcNow();
    // The same moment read as local time and as UTC differs by the offset: 14:00 against 12:00
    // gives 2, and 07:00 against 12:00 gives -5.
    TimeZone = base::ToInt((now.ToLocalTime() - now).TotalHours());
    Platform = ClientManager::Instance()->Platform();
    PushToken = ClientManager::Instance()->DeviceToken();
    // A copy of the current code. A later change of language does not reach this object until
    // UpdateUserInfo runs again.
    Language = LocalizationManager::Locale();
    Country = LocalizationManager::GetCountryCode();
    // The qualified name is needed because the member DeviceConfig hides the type inside this
    // class.
    DeviceConfig = Model::DeviceConfig::OfThisDevice();
    // Otherwise _expireTokenMin keeps its value, which is 0 in a new object.
    if (Setup::ServerDebugSlowAndErrorsEnabled)
        _expireTokenMin = DebugTokenMinutes;
}

}  // namespace QEL::Client::Model
