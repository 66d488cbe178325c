#pragma once

#include "client/response_error.h"
#include "client/services/user_records.h"

class RenderProfile;

namespace QEL::Client::Service {

/// Accounts, sign-in and the profiles of other players.
class UserService : public base::Object {
public:
    using UserCompletion = Completion<Ptr<Model::User>>;

    void Login(const std::string& user, const std::string& password, UserCompletion done);
    void Register(const std::string& user, const std::string& password, UserCompletion done);
    void LoginOrRegister(const std::string& user, const std::string& password, UserCompletion done);
    /// The token itself travels in the header that every request has.
    void LoginWithAccessToken(const std::string& accessToken, UserCompletion done);
    void LoginWithGuestToken(const std::string& guestToken, UserCompletion done);
    /// Gives the new account's guest token.
    void CreateGuestAccount(Completion<std::string> done);

    void LoginWithFacebook(const std::string& accessToken, UserCompletion done);
    void LinkFacebookAccount(const std::string& token, Completion<> done);
    void LoginWithGameCenter(const Ptr<GameCenterInfo>& identity, UserCompletion done);
    void LinkGameCenter(const Ptr<GameCenterInfo>& identity, Completion<> done);
    /// An auth code serves only once, so this tries again by itself, each time with a new one.
    void LoginWithGooglePlay(UserCompletion done, int attempt = 0);
    void LinkGooglePlay(Completion<> done);
    static void UpdateGoogleToken(std::function<void(bool failed, const std::string& code)> done);

    /// A code that moves this account to another device.
    void GetLinkAccountCode(Completion<Ptr<GetLinkAccountResponse>> done);
    void UseLinkAccountCode(const std::string& linkAccountCode, Completion<bool> done);

    void GiveConsent(Completion<> done);
    void SetNickname(const std::string& nickname, Completion<> done);
    static std::string SuggestNickname();
    void SetUserAttribution(const std::string& attribution);

    void CheckDailyRewards(UserCompletion done);
    /// Refreshes `ClientManager::UserStat`.
    void GetUserStat(Completion<> done);
    /// The same, for a look that the player did not ask for: a server that does not answer it ends nothing.
    void CheckUserStat(Completion<> done);
    /// Refreshes the current season.
    void GetPvpInfo(Completion<> done);
    void GetServerProfile(const Ptr<Model::DeviceConfig>& device, Completion<Ptr<RenderProfile>> done);

    void SearchUser(const SearchUserQuery& query, Completion<Ptr<SearchUserResponse>> done);
    void GetUserProfile(const std::string& nickname, Completion<Ptr<UserProfileResponse>> done);
};

}  // namespace QEL::Client::Service
